<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>ChimeTool</name>
    <message>
        <source>Usage: yoruka-chime FOLDER
</source>
        <translation>使い方: yoruka-chime FOLDER
</translation>
    </message>
    <message>
        <source>Writes the sample route&apos;s two pre-announcement chimes into FOLDER.
</source>
        <translation>サンプル系統の 2 つの予告チャイムを FOLDER に書き込みます。
</translation>
    </message>
    <message>
        <source>where chime1.wav and chime2.wav are written</source>
        <translation>chime1.wav と chime2.wav の書き込み先</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown argument: %1</source>
        <translation>不明な引数です: %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 には値が必要です</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 がありません</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>この説明を表示します</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>バージョンを表示します</translation>
    </message>
</context>
<context>
    <name>DataTool</name>
    <message>
        <source>yoruka-data: %1: stop %2 (line %3): the name holds bytes that are not Shift_JIS (code page 932), %4
</source>
        <translation>yoruka-data: %1: 停留所 %2 (%3 行目): 名前に Shift_JIS (コードページ 932) でないバイトがあります。%4
</translation>
    </message>
    <message>
        <source>written as &quot;?&quot;; replace it before building</source>
        <translation>&quot;?&quot; として書き出しました。build の前に置き換えてください</translation>
    </message>
    <message>
        <source>written as U+FFFD; build refuses the line until they are replaced</source>
        <translation>U+FFFD として書き出しました。置き換えるまで build はこの行を受け付けません</translation>
    </message>
    <message>
        <source>%1: cannot read: %2</source>
        <translation>%1: 読み込めません: %2</translation>
    </message>
    <message>
        <source> (read as %1)</source>
        <translation> (%1 として読み込み)</translation>
    </message>
    <message>
        <source>%1: cannot write: %2; the old file is kept</source>
        <translation>%1: 書き込めません: %2。元のファイルはそのままです</translation>
    </message>
    <message>
        <source>%1: read as %2: %3 stops (lines %4-%5); wrote %6
</source>
        <translation>%1: %2 として読み込み: 停留所 %3 件 (%4～%5 行目)。%6 に書き込みました
</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>不明なコマンドです: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a command is needed</source>
        <translation>コマンドを指定してください</translation>
    </message>
    <message>
        <source>--encoding takes utf-8 or cp932</source>
        <translation>--encoding には utf-8 か cp932 を指定してください</translation>
    </message>
    <message>
        <source>%1 takes %2 argument(s)</source>
        <translation>%1 の引数は %2 個です</translation>
    </message>
    <message>
        <source>ROUTE must be a route number (1 to 5 digits, 1 to %1), not &quot;%2&quot;</source>
        <translation>ROUTE には 1～%1 の系統番号 (5 桁までの数字) を指定してください (&quot;%2&quot; は使えません)</translation>
    </message>
    <message>
        <source>  yoruka-data --help
  yoruka-data --version
</source>
        <translation>  yoruka-data --help
  yoruka-data --version
</translation>
    </message>
    <message>
        <source>Exit status: 0 done or accepted, 1 refused or failed, 2 wrong usage.
</source>
        <translation>終了ステータス: 0 完了または受付、1 拒否または失敗、2 使い方の誤り。
</translation>
    </message>
    <message>
        <source>Usage:
  yoruka-data dump [--encoding utf-8|cp932] FILE.hy3
      Print the stops of a fare data file as CSV (UTF-8): a header line
      StopName,TicketNumber,Data1,...,Data150, then one line per stop.
      --encoding cp932 writes code page 932 (Shift_JIS) with CR LF, as a
      Japanese spreadsheet opens it directly.
  yoruka-data build IN.csv OUT.hy3
      Write a fare data file from such CSV (1 to 301 stops, values -32768..32767,
      names that Shift_JIS can hold). The CSV may be UTF-8 (with or without
      BOM) or code page 932 (Shift_JIS), as a spreadsheet saves it; UTF-8 is
      taken when the text is valid UTF-8. Prints one line: the encoding read,
      the stops and the file written. Nothing is written when the CSV is refused.
      The columns are taken by their names in any order: StopName, TicketNumber
      and Data1 at least; a missing Data column and a blank cell are 0. A column
      読み or Reading gives the stops&apos; readings: the announcement file of the
      route (12tp.csv beside 12.hy3) is then written too, saying each stop by it.
  yoruka-data check FOLDER ROUTE SECTION
      Do what a route setting does with the typed route and section digits:
      print Accepted, NotFound, Empty, SectionTooLarge or LoadError, then
      RowCount and CurrentRow, or the message the panel would show.
      File names are matched without regard to letter case (12.HY3 for route 12).
  yoruka-data settings-dump FILE.in4
      Print every field of a settings file, one per line: its name and value
      (texts quoted, colours as 0x00BBGGRR). Exit status 1 when the file is
      missing, damaged or ends early (what it holds is printed).
</source>
        <translation>使い方:
  yoruka-data dump [--encoding utf-8|cp932] FILE.hy3
      運賃データファイルの停留所を CSV (UTF-8) で出力します。1 行目は見出し
      StopName,TicketNumber,Data1,...,Data150 で、以降は停留所ごとに 1 行です。
      --encoding cp932 を付けると、日本語の表計算ソフトでそのまま開けるよう
      コードページ 932 (Shift_JIS)、改行 CR LF で出力します。
  yoruka-data build IN.csv OUT.hy3
      その形式の CSV から運賃データファイルを作ります (停留所は 1～301、値は
      -32768..32767、名前は Shift_JIS で表せる文字のみ)。CSV は UTF-8 (BOM の
      有無は問いません) か、表計算ソフトが保存するコードページ 932 (Shift_JIS)
      です。正しい UTF-8 であれば UTF-8 として読みます。読んだ文字コード、
      停留所の数、書き込んだファイルを 1 行で表示します。CSV を受け付けない
      場合は何も書き込みません。
      列は名前で見分け、順序は問いません。StopName、TicketNumber と少なくとも
      Data1 が必要で、ない Data の列と空のセルは 0 です。読み または Reading の
      列があれば停留所の読みとし、系統の放送ファイル (12.hy3 なら隣の 12tp.csv)
      も書き込み、各停留所を読みで放送します。
  yoruka-data check FOLDER ROUTE SECTION
      入力した系統と区間の数字で系統設定と同じ処理を行い、Accepted、NotFound、
      Empty、SectionTooLarge、LoadError のいずれかを表示し、続けて RowCount と
      CurrentRow、または表示器に出るメッセージを表示します。ファイル名の
      大文字と小文字は区別しません (系統 12 なら 12.HY3 も可)。
  yoruka-data settings-dump FILE.in4
      設定ファイルの全項目を 1 行に 1 つずつ、名前と値で表示します (文字列は
      引用符付き、色は 0x00BBGGRR)。ファイルがない、壊れている、途中で
      終わっている場合は終了ステータス 1 です (読めた分は表示します)。
</translation>
    </message>
    <message>
        <source>%1: a reading has characters Shift_JIS (code page 932) cannot hold: %2</source>
        <translation>%1: 読みに Shift_JIS (コードページ 932) で表せない文字があります: %2</translation>
    </message>
</context>
<context>
    <name>DefaultSettingsTool</name>
    <message>
        <source>Usage: yoruka-default-settings FILE.in4 SOUND_FOLDER
</source>
        <translation>使い方: yoruka-default-settings FILE.in4 SOUND_FOLDER
</translation>
    </message>
    <message>
        <source>Writes the default settings file, with the chimes chime1.wav and chime2.wav
of SOUND_FOLDER chosen.
</source>
        <translation>SOUND_FOLDER のチャイム chime1.wav と chime2.wav を選んだ既定の設定ファイルを
書き込みます。
</translation>
    </message>
    <message>
        <source>the settings file to write</source>
        <translation>書き込む設定ファイル</translation>
    </message>
    <message>
        <source>the folder of the chimes</source>
        <translation>チャイムのフォルダー</translation>
    </message>
</context>
<context>
    <name>EditorCommandLine</name>
    <message>
        <source>Usage: yoruka-editor [FILE.hy3]
       yoruka-editor --data DIR --route N
</source>
        <translation>使い方: yoruka-editor [FILE.hy3]
        yoruka-editor --data DIR --route N
</translation>
    </message>
    <message>
        <source>Makes and edits a route of the fare display: its stops, the fare table as
printed at a stop, and the announcements, with the real fare panel beside
them. Saves N.hy3 and Ntp.csv together.
</source>
        <translation>運賃表示器の路線 (停留所、停留所に掲示する形の運賃表、案内放送) を、本物の
運賃表示器を横に見ながら作成・編集します。N.hy3 と Ntp.csv をまとめて保存します。
</translation>
    </message>
    <message>
        <source>Without arguments the editor starts on a new, empty route.

Exit status: 0 on a normal end, 2 on a wrong command line.
</source>
        <translation>引数がなければ、新しい空の路線で始まります。

終了ステータス: 0 通常の終了、2 コマンドラインの誤り。
</translation>
    </message>
    <message>
        <source>the folder of the route&apos;s files</source>
        <translation>路線のファイルのフォルダー</translation>
    </message>
    <message>
        <source>the route number (N.hy3 and Ntp.csv in DIR)</source>
        <translation>系統番号 (DIR の N.hy3 と Ntp.csv)</translation>
    </message>
    <message>
        <source>a file and --data/--route cannot be given together</source>
        <translation>ファイルと --data/--route は同時に指定できません</translation>
    </message>
    <message>
        <source>%1: not a fare data file (N.hy3)</source>
        <translation>%1: 運賃データファイル (N.hy3) ではありません</translation>
    </message>
    <message>
        <source>--data needs --route</source>
        <translation>--data には --route が必要です</translation>
    </message>
    <message>
        <source>--route needs --data</source>
        <translation>--route には --data が必要です</translation>
    </message>
    <message>
        <source>--route: not a route number: %1</source>
        <translation>--route: 系統番号ではありません: %1</translation>
    </message>
    <message>
        <source>--data: no such folder: %1</source>
        <translation>--data: フォルダーがありません: %1</translation>
    </message>
    <message>
        <source>open this fare data file and the Ntp.csv beside it (or the route of an Ntp.csv given)</source>
        <translation>この運賃データファイルと、その横の Ntp.csv を開きます (Ntp.csv を渡せばその系統を開きます)</translation>
    </message>
</context>
<context>
    <name>FareCsv</name>
    <message>
        <source>the quote opened here is never closed</source>
        <translation>ここで始まる引用符が閉じていません</translation>
    </message>
    <message>
        <source>text follows the closing quote of the field</source>
        <translation>フィールドの閉じ引用符の後に文字があります</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>&quot;%1&quot; は整数ではありません</translation>
    </message>
    <message>
        <source>%1 is outside the range -32768..32767</source>
        <translation>%1 は範囲 -32768..32767 の外です</translation>
    </message>
    <message>
        <source>the character &quot;%1&quot; (U+%2) has no Shift_JIS (code page 932) form</source>
        <translation>文字 &quot;%1&quot; (U+%2) は Shift_JIS (コードページ 932) で表せません</translation>
    </message>
    <message>
        <source>the name has no Shift_JIS (code page 932) form</source>
        <translation>名前を Shift_JIS (コードページ 932) で表せません</translation>
    </message>
    <message>
        <source>the name is %1 bytes long in Shift_JIS; at most 65535 fit</source>
        <translation>名前が Shift_JIS で %1 バイトあります。65535 バイトまでです</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>%1 行目</translation>
    </message>
    <message>
        <source>line %1, field %2 (%3)</source>
        <translation>%1 行目、%2 番目のフィールド (%3)</translation>
    </message>
    <message>
        <source>UTF-8 with BOM</source>
        <translation>UTF-8 (BOM 付き)</translation>
    </message>
    <message>
        <source>CP932 (Shift_JIS)</source>
        <translation>CP932 (Shift_JIS)</translation>
    </message>
    <message>
        <source>more than 301 stops; a route holds at most 301</source>
        <translation>停留所が 301 を超えています。1 系統は 301 までです</translation>
    </message>
    <message>
        <source>no stops follow the header; a route needs 1 to 301</source>
        <translation>見出しの後に停留所がありません。1 系統には 1～301 の停留所が必要です</translation>
    </message>
    <message>
        <source>the text is not UTF-8, although it starts with a UTF-8 byte order mark</source>
        <translation>UTF-8 のバイト順マークで始まっていますが、UTF-8 のテキストではありません</translation>
    </message>
    <message>
        <source>the text is neither UTF-8 nor CP932 (Shift_JIS); not CP932 from line %1</source>
        <translation>UTF-8 でも CP932 (Shift_JIS) でもありません。%1 行目から CP932 ではありません</translation>
    </message>
    <message>
        <source>a quote inside an unquoted field (quote the whole field and double the quote)</source>
        <translation>引用符で囲まれていない項目に引用符があります (項目全体を引用符で囲み、中の引用符は 2 つ重ねてください)</translation>
    </message>
    <message>
        <source>line %1 (%2)</source>
        <translation>%1 行目 (%2)</translation>
    </message>
    <message>
        <source>line %1, field %2</source>
        <translation>%1 行目、%2 番目のフィールド</translation>
    </message>
    <message>
        <source>the header names a column &quot;%1&quot; that a route has not (StopName, TicketNumber, Data1..Data150, Reading)</source>
        <translation>見出しの列「%1」は系統の列ではありません (StopName、TicketNumber、Data1..Data150、読み または Reading)</translation>
    </message>
    <message>
        <source>the header line naming the columns (StopName,TicketNumber,Data1,...) is missing</source>
        <translation>列の名前を並べた見出し行 (StopName,TicketNumber,Data1,...) がありません</translation>
    </message>
    <message>
        <source>the column %1 is named twice (columns %2 and %3)</source>
        <translation>列 %1 が 2 回あります (%2 列目と %3 列目)</translation>
    </message>
    <message>
        <source>the header has no fare column: Data1 at least is needed (Data1..Data150)</source>
        <translation>見出しに運賃の列がありません。少なくとも Data1 が必要です (Data1..Data150)</translation>
    </message>
    <message>
        <source>the header has no column %1</source>
        <translation>見出しに列 %1 がありません</translation>
    </message>
    <message>
        <source>a value in column %1, which the header names not</source>
        <translation>見出しに名前のない %1 列目に値があります</translation>
    </message>
</context>
<context>
    <name>FareData</name>
    <message>
        <source>%1 stops; a fare data file holds at most 301</source>
        <translation>停留所が %1 件あります。運賃データファイルは 301 件までです</translation>
    </message>
    <message>
        <source>stop %1: the name &quot;%2&quot; has characters that Shift_JIS (code page 932) cannot hold</source>
        <translation>停留所 %1: 名前 &quot;%2&quot; に Shift_JIS (コードページ 932) で表せない文字があります</translation>
    </message>
    <message>
        <source>stop %1: the name is %2 bytes long in Shift_JIS; at most 65535 fit</source>
        <translation>停留所 %1: 名前が Shift_JIS で %2 バイトあります。65535 バイトまでです</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1: cannot write: %2</source>
        <translation>%1: 書き込めません: %2</translation>
    </message>
    <message>
        <source>%1: cannot read the file to be replaced: %2</source>
        <translation>%1: 置き換えるファイルを読み込めません: %2</translation>
    </message>
    <message>
        <source>; %1 could not be given its old content back</source>
        <translation>。%1 を元の内容に戻せませんでした</translation>
    </message>
    <message>
        <source>a regular file</source>
        <translation>通常のファイル</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>ファイルがありません</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>フォルダーがありません</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>ファイルではなくフォルダーです</translation>
    </message>
    <message>
        <source>not a regular file (a FIFO, device or socket)</source>
        <translation>通常のファイルではありません (FIFO、デバイス、ソケットのいずれか)</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>読み込めません: %1</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>読み込めません</translation>
    </message>
    <message>
        <source>%1: cannot lock the folder: %2</source>
        <translation>%1: フォルダーをロックできません: %2</translation>
    </message>
    <message>
        <source>%1: another program is writing into this folder (an import or the route editor); waited %2 s, try again once it has finished</source>
        <translation>%1: 別のプログラム（取り込みまたは路線エディター）がこのフォルダーに書き込んでいます。%2 秒待ちました。終わってからもう一度実行してください</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: larger than %2 bytes</source>
        <translation>%1: %2 バイトより大きいファイルです</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1: 読めません: %2</translation>
    </message>
</context>
<context>
    <name>Gtfs</name>
    <message>
        <source>the stop has no stop_id</source>
        <translation>停留所に stop_id がありません</translation>
    </message>
    <message>
        <source>the stop_id %1 appears twice</source>
        <translation>stop_id %1 が重複しています</translation>
    </message>
    <message>
        <source>the route has no route_id</source>
        <translation>路線に route_id がありません</translation>
    </message>
    <message>
        <source>the route_id %1 appears twice</source>
        <translation>route_id %1 が重複しています</translation>
    </message>
    <message>
        <source>the trip has no trip_id</source>
        <translation>便に trip_id がありません</translation>
    </message>
    <message>
        <source>the trip_id %1 appears twice</source>
        <translation>trip_id %1 が重複しています</translation>
    </message>
    <message>
        <source>no route %1 in routes.txt</source>
        <translation>routes.txt に路線 %1 がありません</translation>
    </message>
    <message>
        <source>%1 is not 0 or 1</source>
        <translation>%1 は 0 でも 1 でもありません</translation>
    </message>
    <message>
        <source>no trip %1 in trips.txt</source>
        <translation>trips.txt に便 %1 がありません</translation>
    </message>
    <message>
        <source>no stop %1 in stops.txt</source>
        <translation>stops.txt に停留所 %1 がありません</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 は整数ではありません</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 は数値ではありません</translation>
    </message>
    <message>
        <source>%1 is not a whole fare from 0 to %2</source>
        <translation>%1 は 0～%2 の整数の運賃ではありません</translation>
    </message>
    <message>
        <source>the fare_id %1 appears twice</source>
        <translation>fare_id %1 が重複しています</translation>
    </message>
    <message>
        <source>no fare %1 in fare_attributes.txt</source>
        <translation>fare_attributes.txt に運賃 %1 がありません</translation>
    </message>
    <message>
        <source>%1: %2 bytes, larger than the %3 MB a feed file may have</source>
        <translation>%1: %2 バイトあり、フィードのファイルの上限 %3 MB を超えています</translation>
    </message>
    <message>
        <source>%1: missing from the feed</source>
        <translation>%1: フィードにありません</translation>
    </message>
    <message>
        <source>%1: cannot read: %2</source>
        <translation>%1: 読み込めません: %2</translation>
    </message>
    <message>
        <source>%1: no such file or folder</source>
        <translation>%1: ファイルもフォルダーもありません</translation>
    </message>
    <message>
        <source>%1: not a zip file (nor a folder of .txt files)</source>
        <translation>%1: zip ファイルではありません (.txt ファイルのフォルダーでもありません)</translation>
    </message>
    <message>
        <source>%1: cannot open the zip file: %2</source>
        <translation>%1: zip ファイルを開けません: %2</translation>
    </message>
    <message>
        <source>the quote opened in field %1 is never closed</source>
        <translation>%1 番目のフィールドで始まる引用符が閉じていません</translation>
    </message>
    <message>
        <source>text follows the closing quote of field %1</source>
        <translation>%1 番目のフィールドの閉じ引用符の後に文字があります</translation>
    </message>
    <message>
        <source>the value is longer than %1 bytes, more than a fare data file can hold</source>
        <translation>値が %1 バイトを超えており、運賃データファイルに収まりません</translation>
    </message>
    <message>
        <source>field %1: %2</source>
        <translation>%1 番目のフィールド: %2</translation>
    </message>
    <message>
        <source>the file is empty (a header line is needed)</source>
        <translation>ファイルが空です (見出し行が必要です)</translation>
    </message>
    <message>
        <source>%1: line 1: the column %2 is missing</source>
        <translation>%1: 1 行目: 列 %2 がありません</translation>
    </message>
    <message>
        <source>%1: line %2: %3</source>
        <translation>%1: %2 行目: %3</translation>
    </message>
    <message>
        <source>%1: line %2, column %3: %4</source>
        <translation>%1: %2 行目、列 %3: %4</translation>
    </message>
    <message>
        <source>the pattern has %1 stop(s); a route needs at least 2</source>
        <translation>運行パターンの停留所は %1 か所です。系統には 2 か所以上必要です</translation>
    </message>
    <message>
        <source>the pattern has %1 stops; a fare data file holds at most %2</source>
        <translation>運行パターンの停留所が %1 か所あります。運賃データファイルは %2 か所までです</translation>
    </message>
    <message>
        <source>stop %1 &quot;%2&quot;: characters Shift_JIS cannot hold are written as &quot;?&quot;</source>
        <translation>停留所 %1 &quot;%2&quot;: Shift_JIS で表せない文字は &quot;?&quot; として書き込みます</translation>
    </message>
    <message>
        <source>no route &quot;%1&quot; in routes.txt (yoruka-data gtfs-list shows the routes)</source>
        <translation>routes.txt に路線 &quot;%1&quot; がありません (路線は yoruka-data gtfs-list で表示できます)</translation>
    </message>
    <message>
        <source>no trip &quot;%1&quot; in trips.txt</source>
        <translation>trips.txt に便 &quot;%1&quot; がありません</translation>
    </message>
    <message>
        <source>the trip &quot;%1&quot; runs on route &quot;%2&quot;, not on &quot;%3&quot;</source>
        <translation>便 &quot;%1&quot; は路線 &quot;%3&quot; ではなく &quot;%2&quot; の便です</translation>
    </message>
    <message>
        <source>the trip &quot;%1&quot; does not run in direction %2</source>
        <translation>便 &quot;%1&quot; は方向 %2 の便ではありません</translation>
    </message>
    <message>
        <source>the trip &quot;%1&quot; has no stop times</source>
        <translation>便 &quot;%1&quot; に時刻 (stop_times) がありません</translation>
    </message>
    <message>
        <source>no trip of route &quot;%1&quot; has stop times</source>
        <translation>路線 &quot;%1&quot; には時刻 (stop_times) のある便がありません</translation>
    </message>
    <message>
        <source>stops.txt: the parent_station &quot;%1&quot; of stop &quot;%2&quot; is no stop_id</source>
        <translation>stops.txt: 停留所 &quot;%2&quot; の parent_station &quot;%1&quot; は stop_id にありません</translation>
    </message>
    <message>
        <source>no fare product %1 in fare_products.txt</source>
        <translation>fare_products.txt に運賃商品 %1 がありません</translation>
    </message>
    <message>
        <source>the feed has no fare_attributes.txt and fare_rules.txt: every fare cell is blank</source>
        <translation>フィードに fare_attributes.txt と fare_rules.txt がありません。運賃の欄はすべて空欄になります</translation>
    </message>
    <message>
        <source>no stop of the route has a zone_id in stops.txt: only fare rules without zones apply</source>
        <translation>stops.txt で路線のどの停留所にも zone_id がありません。ゾーンを使わない運賃規則だけを適用します</translation>
    </message>
    <message>
        <source>no pattern %1: the feed has %2 (yoruka-data gtfs-list numbers them)</source>
        <translation>運行パターン %1 はありません。フィードの運行パターンは %2 件です (番号は yoruka-data gtfs-list で表示できます)</translation>
    </message>
    <message>
        <source>no trip of route &quot;%1&quot; runs in direction %2 (yoruka-data gtfs-list shows the directions)</source>
        <translation>路線 &quot;%1&quot; には方向 %2 の便がありません (方向は yoruka-data gtfs-list で表示できます)</translation>
    </message>
    <message numerus="yes">
        <source>%1 (and %n more row(s) like it)</source>
        <translation>
            <numerusform>%1 (ほかに同様の行が %n 行)</numerusform>
        </translation>
    </message>
    <message>
        <source>no stop &quot;%1&quot; in stops.txt; stop &quot;%2&quot; is read without a station</source>
        <translation>stops.txt に停留所 &quot;%1&quot; がありません。停留所 &quot;%2&quot; は親の駅なしで読み込みます</translation>
    </message>
    <message>
        <source>the names of %1 are left out</source>
        <translation>%1 の名前は使いません</translation>
    </message>
    <message>
        <source>the rest of %1 is left out</source>
        <translation>%1 のここから先は使いません</translation>
    </message>
    <message>
        <source>the fares of fare_attributes.txt and fare_rules.txt are left out: their cells stay blank</source>
        <translation>fare_attributes.txt と fare_rules.txt の運賃は使いません。その欄は空欄になります</translation>
    </message>
    <message>
        <source>the fare %1 has no price to use (%2)</source>
        <translation>運賃 %1 には使える金額がありません (%2)</translation>
    </message>
    <message>
        <source>the fares of GTFS Fares v2 (fare_leg_rules.txt) are left out: their cells stay blank</source>
        <translation>GTFS Fares v2 (fare_leg_rules.txt) の運賃は使いません。その欄は空欄になります</translation>
    </message>
    <message>
        <source>the fare product %1 has no price to use (%2)</source>
        <translation>運賃商品 %1 には使える金額がありません (%2)</translation>
    </message>
    <message>
        <source>the readings of translations.txt are left out</source>
        <translation>translations.txt の読みは使いません</translation>
    </message>
    <message>
        <source>no stop %1 in stops.txt; its translation is left out</source>
        <translation>stops.txt に停留所 %1 がありません。この翻訳は使いません</translation>
    </message>
    <message>
        <source>stopped before the end</source>
        <translation>途中で取り消しました</translation>
    </message>
</context>
<context>
    <name>GtfsCommands</name>
    <message>
        <source>%1: the folder %2 %3</source>
        <translation>%1: フォルダー %2 %3</translation>
    </message>
    <message>
        <source>is no folder</source>
        <translation>はフォルダーではありません</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>がありません</translation>
    </message>
    <message>
        <source>%1: cannot create the folder</source>
        <translation>%1: フォルダーを作れません</translation>
    </message>
    <message>
        <source>  (no trips with stop times)
</source>
        <translation>  (時刻のある便はありません)
</translation>
    </message>
    <message>
        <source>--number must be a route number from 1 to %1, not &quot;%2&quot;</source>
        <translation>--number には 1～%1 の系統番号を指定してください (&quot;%2&quot; は使えません)</translation>
    </message>
    <message>
        <source>route &quot;%1&quot;: %2</source>
        <translation>路線 &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>announcement &quot;%1&quot;: characters Shift_JIS cannot hold are written as &quot;?&quot;</source>
        <translation>案内放送 &quot;%1&quot;: Shift_JIS で表せない文字は &quot;?&quot; として書き込みます</translation>
    </message>
    <message>
        <source>route: %1  &quot;%2&quot;  &quot;%3&quot;  %4
</source>
        <translation>路線: %1  &quot;%2&quot;  &quot;%3&quot;  %4
</translation>
    </message>
    <message>
        <source>stops: %1, %2
</source>
        <translation>停留所 %1 か所、%2
</translation>
    </message>
    <message>
        <source>tickets: stops 40 to %1 issue ticket 40; cell 40 left blank at %2 stop(s) where the fares from them differ
</source>
        <translation>整理券: 停留所 40～%1 は整理券 40 を発行。それらからの運賃が異なる %2 停留所では 40 番の欄を空欄に
</translation>
    </message>
    <message>
        <source>announcements: %1, %2 with the operator&apos;s reading
</source>
        <translation>案内放送: %1 件、うち事業者の読みを使ったもの %2 件
</translation>
    </message>
    <message>
        <source>yoruka-data: warning: </source>
        <translation>yoruka-data: 警告: </translation>
    </message>
    <message>
        <source>import-gtfs has no option %1</source>
        <translation>import-gtfs にオプション %1 はありません</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 には値が必要です</translation>
    </message>
    <message>
        <source>import-gtfs takes one FEED, not also &quot;%1&quot;</source>
        <translation>import-gtfs の FEED は 1 つだけです (&quot;%1&quot; は余分です)</translation>
    </message>
    <message>
        <source>--direction is 0 or 1, not &quot;%1&quot;</source>
        <translation>--direction は 0 か 1 です (&quot;%1&quot; は使えません)</translation>
    </message>
    <message>
        <source>import-gtfs needs FEED, --route, --number and --out</source>
        <translation>import-gtfs には FEED、--route、--number、--out が必要です</translation>
    </message>
    <message>
        <source>gtfs-list takes 1 argument(s)</source>
        <translation>gtfs-list の引数は 1 個です</translation>
    </message>
    <message>
        <source>route %1  short &quot;%2&quot;  long &quot;%3&quot;  agency &quot;%4&quot;</source>
        <translation>路線 %1  略称 &quot;%2&quot;  名称 &quot;%3&quot;  事業者 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>  parent route %1</source>
        <translation>  親路線 %1</translation>
    </message>
    <message>
        <source>, &quot;%1&quot;</source>
        <translation>、&quot;%1&quot;</translation>
    </message>
    <message>
        <source>flat %1</source>
        <translation>均一 %1 件</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>--first-number must be a route number from 1 to %1, not &quot;%2&quot;</source>
        <translation>--first-number には 1～%1 の系統番号を指定してください (&quot;%2&quot; は使えません)</translation>
    </message>
    <message>
        <source>route %1 direction %2 (%3)</source>
        <translation>路線 %1 方向 %2 (%3)</translation>
    </message>
    <message>
        <source>: no route number is left (they end at %1)</source>
        <translation>: 空いている系統番号がありません (番号は %1 まで)</translation>
    </message>
    <message>
        <source>yoruka-data: refused: </source>
        <translation>yoruka-data: 取り込めません: </translation>
    </message>
    <message>
        <source>imported: %1 of %2 pattern(s) into %3, %4 new number(s), %5 refused
</source>
        <translation>取り込み: 運行パターン %2 件中 %1 件を %3 に (新しい番号 %4 件、取り込めなかったもの %5 件)
</translation>
    </message>
    <message>
        <source>fares: %1 missing; rules used: %2
</source>
        <translation>運賃: %1 区間なし。使った規則: %2
</translation>
    </message>
    <message>
        <source>index: %1
</source>
        <translation>索引: %1
</translation>
    </message>
    <message>
        <source>pattern: direction %1, %2 trip(s), e.g. trip %3</source>
        <translation>運行パターン: 方向 %1、%2 便、例: 便 %3</translation>
    </message>
    <message>
        <source>fares: %1 found, %2 missing; rules used: %3
</source>
        <translation>運賃: %1 区間あり、%2 区間なし。使った規則: %3
</translation>
    </message>
    <message>
        <source>--patterns is main or all, not &quot;%1&quot;</source>
        <translation>--patterns は main か all です (&quot;%1&quot; は使えません)</translation>
    </message>
    <message>
        <source>--all imports every route: it takes no --route, --direction, --trip, --pattern or --number</source>
        <translation>--all はすべての路線を取り込みます。--route、--direction、--trip、--pattern、--number は指定できません</translation>
    </message>
    <message>
        <source>import-gtfs --all needs FEED and --out</source>
        <translation>import-gtfs --all には FEED と --out が必要です</translation>
    </message>
    <message>
        <source>--pattern is a number gtfs-list shows, not &quot;%1&quot;</source>
        <translation>--pattern には gtfs-list が表示する番号を指定してください (&quot;%1&quot; は使えません)</translation>
    </message>
    <message>
        <source>--pattern names the route itself: it takes no --route, --direction or --trip</source>
        <translation>--pattern だけで路線が決まります。--route、--direction、--trip は指定できません</translation>
    </message>
    <message>
        <source>%1: cannot read: %2</source>
        <translation>%1: 読み込めません: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a route number from 1 to %2</source>
        <translation>&quot;%1&quot; は 1～%2 の系統番号ではありません</translation>
    </message>
    <message>
        <source>the number %1 appears twice</source>
        <translation>番号 %1 が重複しています</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not 0, 1 or empty</source>
        <translation>&quot;%1&quot; は 0、1、空欄のいずれでもありません</translation>
    </message>
    <message>
        <source>importing %1 of %2 pattern(s)...</source>
        <translation>運行パターン %2 件中 %1 件目を取り込み中...</translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s), on standard error
</source>
        <translation>
            <numerusform>警告 %n 件 (標準エラー出力に表示)
</numerusform>
        </translation>
    </message>
    <message>
        <source>  not imported: %1
</source>
        <translation>  取り込めません: %1
</translation>
    </message>
    <message>
        <source>origin and destination zones %1</source>
        <translation>区間（発着ゾーン） %1 件</translation>
    </message>
    <message>
        <source>zones passed %1</source>
        <translation>経由ゾーン %1 件</translation>
    </message>
    <message>
        <source>GTFS Fares v2 %1</source>
        <translation>GTFS Fares v2 %1 件</translation>
    </message>
    <message>
        <source>系統 = the number to type on the keypad; pattern = the number gtfs-list shows (--pattern)
</source>
        <translation>系統 = 運賃表示器のキーで入力する番号、運行パターン = gtfs-list が表示する番号 (--pattern)
</translation>
    </message>
    <message>
        <source>stop names translated: %1
</source>
        <translation>停留所名の翻訳: %1
</translation>
    </message>
    <message>
        <source>--numbers is free or short-name, not &quot;%1&quot;</source>
        <translation>--numbers は free か short-name です (&quot;%1&quot; は使えません)</translation>
    </message>
    <message>
        <source>--patterns, --first-number and --numbers go with --all</source>
        <translation>--patterns、--first-number、--numbers は --all と一緒に指定します</translation>
    </message>
    <message>
        <source>yoruka-data: nothing was written: the routes go in only with their index, and the folder is as it was
</source>
        <translation>yoruka-data: 何も書き込んでいません: 路線は索引と一緒にしか置かれず、フォルダーは元のままです
</translation>
    </message>
    <message>
        <source>the value is not UTF-8 text</source>
        <translation>値が UTF-8 のテキストではありません</translation>
    </message>
    <message numerus="yes">
        <source> (%n made from readings)</source>
        <translation>
            <numerusform>（うち %n 件は読みから作成）</numerusform>
        </translation>
    </message>
    <message>
        <source>  yoruka-data gtfs-list FEED
      List the routes of a GTFS / GTFS-JP feed (a zip file or a folder of its
      .txt files) with their trip patterns, numbered: direction, first and last
      stop, stop count, trip count, one trip_id, and where the feed gives them
      the trip&apos;s description and headsign, the parent route and the office.
  yoruka-data import-gtfs FEED --route ROUTE_ID [--direction 0|1] [--trip TRIP_ID]
                          --number N --out DIR
  yoruka-data import-gtfs FEED --pattern K --number N --out DIR
      Write route N (1..99999) into DIR as N.hy3 and Ntp.csv, from the most
      frequent trip pattern of the route (in that direction), from the
      pattern of the given trip, or from pattern K as gtfs-list numbers them.
      Stop k issues ticket k; the fares come from fare_attributes.txt and
      fare_rules.txt by the stops&apos; zone_id, by the zones a ride passes
      (contains_id) or one fare for the route, and where none of these
      matches from GTFS Fares v2 (fare_leg_rules.txt, fare_products.txt,
      stop_areas.txt); the lowest price where several rules match, blank
      where none does. With more than 40 stops, stop 40 and all after it
      issue ticket 40, and cell 40 shows a fare only where it is the same
      from each of them the bus has left
      (blank otherwise: no passenger is shown a fare not theirs). The
      announcements welcome the passengers at the first stop, name each stop
      (&quot;次は、…です。&quot;) and the last as the terminal, using the ja-Hrkt
      reading of translations.txt (a platform&apos;s or its station&apos;s) where there
      is one. N.names.csv beside them holds the stops&apos; names in English,
      Chinese and Korean (en, zh-Hans, zh-Hant, ko of translations.txt, a
      platform&apos;s or its station&apos;s); a stop without an English name gets one
      made from its reading (modified Hepburn, marked generated). Nothing is
      written unless the route can be read whole.
  yoruka-data import-gtfs FEED --all [--patterns main|all] [--first-number N]
                          [--numbers free|short-name] --out DIR
      Import every route and direction (its most frequent pattern, or every
      pattern) into DIR. DIR/routes.csv keeps the numbers: a pattern imported
      before keeps its number, a new one gets the next after the highest (or
      N for an empty index, skipping numbers whose files are already there).
      Each route&apos;s files are written together or not at all; a refused
      route is listed with its reason (exit code 1) and the others written.
      With --numbers short-name a route whose route_short_name is a number
      (1 to 5 digits) keeps it; its other patterns get the next free numbers.
  A fault that loses only something optional (a parent_station naming no
  stop, a broken translations.txt, fare_rules.txt or office_jp.txt) is a
  warning and the import goes on without it; one that makes a route wrong
  (a stop time naming no stop, a fare rule naming no fare) refuses that
  route. --strict refuses the feed for either.
</source>
        <translation>  yoruka-data gtfs-list FEED
      GTFS / GTFS-JP フィード (zip ファイル、またはその .txt ファイルのフォルダー)
      の路線を、番号付きの運行パターン (方向、始発と終着の停留所、停留所の数、
      便の数、trip_id の例 1 つ、フィードにあれば便の説明と行先、親路線、
      営業所) とともに一覧表示します。
  yoruka-data import-gtfs FEED --route ROUTE_ID [--direction 0|1] [--trip TRIP_ID]
                          --number N --out DIR
  yoruka-data import-gtfs FEED --pattern K --number N --out DIR
      路線の (その方向で) 最も多い運行パターン、指定した便の運行パターン、
      または gtfs-list の番号 K の運行パターンから、系統 N (1..99999) を DIR に
      N.hy3 と Ntp.csv として書き込みます。k 番目の停留所は整理券 k を発行し、
      運賃は fare_attributes.txt と fare_rules.txt から、停留所の zone_id、
      乗車で通過するゾーン (contains_id) または路線の均一運賃によって求め、
      どれにも合わなければ GTFS Fares v2 (fare_leg_rules.txt、
      fare_products.txt、stop_areas.txt) から求めます (複数の規則に合う場合は
      最も安い運賃、合うものがなければ空欄)。停留所が 40 を超える場合、
      40 番目以降の停留所はすべて整理券 40 を発行し、40 番の欄には、バスが
      通過したそれらの停留所のどこから乗っても同じ運賃のときだけ運賃を表示
      します (違うときは空欄: 乗客に自分のものでない運賃を見せません)。
      案内放送は始発の停留所で乗客を迎え、各停留所 (「次は、…です。」) と
      終点を案内します。translations.txt に ja-Hrkt の読み (のりば、または
      その駅のもの) があればそれを使います。隣の N.names.csv には停留所の
      英語・中国語・韓国語の名前 (translations.txt の en、zh-Hans、zh-Hant、ko、
      のりば、またはその駅のもの) を書き、英語名のない停留所には読みから作った
      名前 (ヘボン式、generated の印付き) を書きます。その系統を読み切れない限り
      何も書き込みません。
  yoruka-data import-gtfs FEED --all [--patterns main|all] [--first-number N]
                          [--numbers free|short-name] --out DIR
      すべての路線と方向 (最も多い運行パターン、またはすべての運行パターン)
      を DIR に取り込みます。番号は DIR/routes.csv に残ります: 前に取り込んだ
      運行パターンは同じ番号のまま、新しいものには最大の番号の次 (索引が空なら
      N から、ファイルがすでにある番号は飛ばして) を付けます。各系統の
      ファイルはまとめて書き込むか、まったく書き込まないかのどちらかです。
      取り込めなかった系統は理由とともに表示し (終了コード 1)、ほかの系統は
      書き込みます。
      --numbers short-name では、route_short_name が数字 (1～5 桁) の路線は
      その番号を系統番号にし、ほかの運行パターンにはその次の空き番号を付けます。
  なくても運賃と停留所の順が変わらないものだけを失う不備 (どの停留所でもない
  parent_station、読めない translations.txt、fare_rules.txt、office_jp.txt) は
  警告となり、それを除いて取り込みます。系統を誤らせる不備 (どの停留所でもない
  stop_times の停留所、どの運賃でもない運賃規則) はその系統を取り込みません。
  --strict ではどちらの不備でもフィード全体を取り込みません。
</translation>
    </message>
    <message>
        <source>stop names in other languages: %1, %2 made from readings
</source>
        <translation>ほかの言語の停留所名: %1 件、うち読みから作ったもの %2 件
</translation>
    </message>
    <message>
        <source>stop names in other languages: %1
</source>
        <translation>ほかの言語の停留所名: %1
</translation>
    </message>
    <message>
        <source>wrote: %1
</source>
        <translation>書き込み: %1
</translation>
    </message>
</context>
<context>
    <name>KeyFile</name>
    <message>
        <source>line %1: %2</source>
        <translation>%1 行目: %2</translation>
    </message>
    <message>
        <source>a section is written [name]</source>
        <translation>区分は [名前] と書きます</translation>
    </message>
    <message>
        <source>a setting is written key=value</source>
        <translation>設定は キー=値 と書きます</translation>
    </message>
    <message>
        <source>the key before &quot;=&quot; is empty</source>
        <translation>「=」の前のキーが空です</translation>
    </message>
    <message>
        <source>a setting before the first [section]</source>
        <translation>最初の [区分] より前に設定があります</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>%1 バイトを超えています</translation>
    </message>
</context>
<context>
    <name>OptionValues</name>
    <message>
        <source>bad value for --%1: %2</source>
        <translation>--%1 の値が正しくありません: %2</translation>
    </message>
</context>
<context>
    <name>OptionsPagesTool</name>
    <message>
        <source>Usage: yoruka-options-pages [PAGE] [SUB-PAGE] [--all]
</source>
        <translation>使い方: yoruka-options-pages [PAGE] [SUB-PAGE] [--all]
</translation>
    </message>
    <message>
        <source>Shows the options dialog on one page.
</source>
        <translation>設定ダイアログを指定のページで表示します。
</translation>
    </message>
    <message>
        <source>the sub-page, 0 or 1</source>
        <translation>サブページ、0 か 1</translation>
    </message>
    <message>
        <source>tick the boxes that reveal the hidden groups</source>
        <translation>隠れたグループを表示するチェックボックスにチェックを入れます</translation>
    </message>
    <message>
        <source>the page, 0 to 7 (6: 多言語表示, 7: 行先表示器)</source>
        <translation>ページ、0～7（6: 多言語表示、7: 行先表示器）</translation>
    </message>
</context>
<context>
    <name>PanelPictureTool</name>
    <message>
        <source>Usage: yoruka-panel-picture OUT
</source>
        <translation>使い方: yoruka-panel-picture OUT
</translation>
    </message>
    <message>
        <source>Writes the built-in panel picture as raw 32-bit pixels, as the program keeps it.
</source>
        <translation>組み込みの表示器の画像を、プログラムが持つ形 (32 ビットの生のピクセル) で書き込みます。
</translation>
    </message>
    <message>
        <source>the file to write</source>
        <translation>書き込むファイル</translation>
    </message>
</context>
<context>
    <name>PatternListing</name>
    <message>
        <source>pattern %1: direction %2: %3 stops, %4, %5 trip(s), e.g. trip %6</source>
        <translation>運行パターン %1: 方向 %2: 停留所 %3 か所、%4、%5 便、例: 便 %6</translation>
    </message>
    <message>
        <source>, &quot;%1&quot;</source>
        <translation>、&quot;%1&quot;</translation>
    </message>
    <message>
        <source>, office &quot;%1&quot;</source>
        <translation>、営業所 &quot;%1&quot;</translation>
    </message>
    <message numerus="yes">
        <source>系統 %1  pattern %2  %3  %4  %n stop(s)</source>
        <translation>
            <numerusform>系統 %1  運行パターン %2  %3  %4  停留所 %n か所</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>  %n fare(s) missing</source>
        <translation>
            <numerusform>  運賃なし %n 区間</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayResult</name>
    <message>
        <source>played</source>
        <translation>再生しました</translation>
    </message>
    <message>
        <source>empty file name</source>
        <translation>ファイル名が空です</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>ファイルがありません</translation>
    </message>
    <message>
        <source>not a regular file (a folder, FIFO, device or socket)</source>
        <translation>通常のファイルではありません (フォルダー、FIFO、デバイス、ソケットのいずれか)</translation>
    </message>
    <message>
        <source>no such channel (S1, S2, S3 or S4)</source>
        <translation>そのチャンネルはありません (S1、S2、S3、S4 のいずれか)</translation>
    </message>
    <message>
        <source>not a WAV or MID name</source>
        <translation>WAV や MID の名前ではありません</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>読み込めません</translation>
    </message>
    <message>
        <source>cannot be decoded</source>
        <translation>デコードできません</translation>
    </message>
    <message>
        <source>no SoundFont</source>
        <translation>SoundFont がありません</translation>
    </message>
    <message>
        <source>no audio device</source>
        <translation>オーディオデバイスがありません</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>PlayTool</name>
    <message>
        <source>the sound library %1 is not installed</source>
        <translation>サウンドライブラリ %1 がインストールされていません</translation>
    </message>
    <message>
        <source>play all files on this channel, one after the other
(default: the files go to S1, S2, S3, S4 and sound together,
four at a time)</source>
        <translation>すべてのファイルをこのチャンネルで 1 つずつ順に再生します
(既定: ファイルを S1、S2、S3、S4 に割り当て、4 つずつ
同時に鳴らします)</translation>
    </message>
    <message>
        <source>play each file synchronously, as the program&apos;s
synchronous option does</source>
        <translation>プログラムの同期再生の設定と同じく、1 つずつ同期して
再生します</translation>
    </message>
    <message>
        <source>Usage: yoruka-play [--channel S1|S2|S3|S4] [--sync] FILE [FILE ...]
</source>
        <translation>使い方: yoruka-play [--channel S1|S2|S3|S4] [--sync] FILE [FILE ...]
</translation>
    </message>
    <message>
        <source>Plays WAV and standard MIDI files as the fare display program does and
returns when every sound has ended.
</source>
        <translation>WAV ファイルと標準 MIDI ファイルを運賃表示器のプログラムと同じように再生し、
すべての音が鳴り終わると終了します。
</translation>
    </message>
    <message>
        <source>The type comes from the last three letters of the name (WAV or MID, any case).
For every file that would not be heard the reason is printed on stderr.
MIDI files use the SoundFont /usr/share/sounds/sf2/default-GM.sf2, or the one
named by YORUKA_SOUNDFONT.

Exit status: 0 when every file played, 1 when any would not be heard,
2 on a wrong command line.
</source>
        <translation>種類は名前の最後の 3 文字 (WAV か MID、大文字小文字は問いません) で決まります。
聞こえないファイルがあれば、その理由を標準エラー出力に表示します。
MIDI ファイルには SoundFont /usr/share/sounds/sf2/default-GM.sf2、または
YORUKA_SOUNDFONT で指定したものを使います。

終了ステータス: 0 すべて再生した、1 聞こえないファイルがあった、
2 コマンドラインの誤り。
</translation>
    </message>
    <message>
        <source>--channel needs S1, S2, S3 or S4</source>
        <translation>--channel には S1、S2、S3、S4 のいずれかを指定してください</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>不明なオプションです: %1</translation>
    </message>
</context>
<context>
    <name>RenderTool</name>
    <message>
        <source>cannot encode the picture</source>
        <translation>画像をエンコードできません</translation>
    </message>
    <message>
        <source>yoruka-render: cannot write %1: %2</source>
        <translation>yoruka-render: %1 を書き込めません: %2</translation>
    </message>
    <message>
        <source>yoruka-render: %1: %2</source>
        <translation>yoruka-render: %1: %2</translation>
    </message>
    <message>
        <source>yoruka-render: --company %1: the plugin has %2 companies</source>
        <translation>yoruka-render: --company %1: このプラグインの会社は %2 社です</translation>
    </message>
    <message>
        <source>yoruka-render: --settings: no such file: %1</source>
        <translation>yoruka-render: --settings: ファイルがありません: %1</translation>
    </message>
    <message>
        <source>yoruka-render: cannot make %1</source>
        <translation>yoruka-render: %1 を作れません</translation>
    </message>
    <message>
        <source>--out (or --frames) is required</source>
        <translation>--out (または --frames) が必要です</translation>
    </message>
    <message>
        <source>--company and --ticket-out need --ticket-plugin</source>
        <translation>--company と --ticket-out には --ticket-plugin が必要です</translation>
    </message>
    <message>
        <source>--frames needs --fps and --seconds</source>
        <translation>--frames には --fps と --seconds が必要です</translation>
    </message>
    <message>
        <source>Draws the fare panel as the simulator shows it, without opening a window.
It types the route and section on the keypad, presses リセット (without the
lamp test&apos;s pause), then データ送り K times and データ戻し K times, and
writes the panel&apos;s 668 x 335 client area as PNG.
</source>
        <translation>ウィンドウを開かずに、シミュレーターと同じ運賃表示器の画面を描きます。
テンキーで系統と区間を入力して リセット を押し (ランプテストの待ちは省きます)、
データ送り を K 回、データ戻し を K 回押してから、表示器の 668 x 335 の
クライアント領域を PNG で書き込みます。
</translation>
    </message>
    <message>
        <source>Exit status: 0 when the pictures were written; 1 when the route is refused
or a file is no ticket plugin (the program&apos;s message is printed) or a file
cannot be written; 2 on a wrong command line.
</source>
        <translation>終了ステータス: 0 画像を書き込んだ、1 系統が受け付けられない、整理券の
プラグインでないファイルを指定した (プログラムのメッセージを表示します)、
またはファイルを書き込めない、2 コマンドラインの誤り。
</translation>
    </message>
    <message>
        <source>folder of the fare data files (default: the one the settings
file names, else the current folder)</source>
        <translation>運賃データファイルのフォルダー (既定: 設定ファイルが指定する
フォルダー、なければカレントフォルダー)</translation>
    </message>
    <message>
        <source>press データ送り K times after the reset</source>
        <translation>リセットの後に データ送り を K 回押します</translation>
    </message>
    <message>
        <source>then press データ戻し K times</source>
        <translation>続けて データ戻し を K 回押します</translation>
    </message>
    <message>
        <source>press 表示消去 at the end (blank panel)</source>
        <translation>最後に 表示消去 を押します (表示なし)</translation>
    </message>
    <message>
        <source>show a long stop name T milliseconds after it was set</source>
        <translation>長い停留所名を、設定から T ミリ秒後の状態で描きます</translation>
    </message>
    <message>
        <source>where to write the fare panel</source>
        <translation>運賃表示器の画像の書き込み先</translation>
    </message>
    <message>
        <source>also write the control panel</source>
        <translation>操作パネルの画像も書き込みます</translation>
    </message>
    <message>
        <source>switch the ticket preview on with this plugin and
open the preview area of the control panel</source>
        <translation>このプラグインで整理券のプレビューをオンにし、
操作パネルのプレビュー欄を開きます</translation>
    </message>
    <message>
        <source>choose company K (0 = the first) of the plugin&apos;s list</source>
        <translation>プラグインの一覧から会社 K (0 = 最初) を選びます</translation>
    </message>
    <message>
        <source>also write the ticket of the stop shown, at the
plugin&apos;s size</source>
        <translation>表示中の停留所の整理券も、プラグインの大きさで
書き込みます</translation>
    </message>
    <message>
        <source>write the scrolling panel as DIR/frame-00000.png, ...</source>
        <translation>スクロールする表示器を DIR/frame-00000.png, ... に書き込みます</translation>
    </message>
    <message>
        <source>frames per second for --frames</source>
        <translation>--frames の 1 秒あたりのフレーム数</translation>
    </message>
    <message>
        <source>length of the animation for --frames</source>
        <translation>--frames のアニメーションの長さ (秒)</translation>
    </message>
    <message>
        <source>read the options from a settings file (.in4) before drawing;
a file the program would refuse prints its message, exit 1
(default: the simulator&apos;s own file, else the system-wide
defaults; none: the built-in values)</source>
        <translation>描く前に設定ファイル (.in4) から設定を読み込みます。
プログラムが受け付けないファイルならそのメッセージを表示し、
終了ステータス 1 で終わります
(既定: シミュレーター自身の設定ファイル、なければシステム全体の
既定の設定ファイル。none: 組み込みの設定)</translation>
    </message>
    <message>
        <source>show the stop name in language L (ja, en, zh-Hans, zh-Hant,
ko) from the route&apos;s N.names.csv; a stop without a name
in it shows its Japanese one</source>
        <translation>停名を系統の N.names.csv にある言語 L（ja、en、zh-Hans、
zh-Hant、ko）の名前で表示する。その言語の名前のない
停留所は日本語の名前</translation>
    </message>
    <message>
        <source>yoruka-render: %1 (signs made from the stops)</source>
        <translation>yoruka-render: %1 (行先表示は停留所から作ります)</translation>
    </message>
    <message>
        <source>yoruka-render: %1 (an outline font instead)</source>
        <translation>yoruka-render: %1 (代わりにアウトラインフォントを使います)</translation>
    </message>
    <message>
        <source>write the destination sign (front, side or rear) at the
stop shown to --out instead of the fare panel</source>
        <translation>運賃表示器の代わりに、表示中の停留所での行先表示器 (front 前面、
side 側面、rear 後面) を --out に書き込みます</translation>
    </message>
    <message>
        <source>pixels from one sign dot to the next (default 4;
1 draws one pixel a dot)</source>
        <translation>行先表示器のドットの間隔 (ピクセル、既定 4。
1 なら 1 ドットを 1 ピクセルで描きます)</translation>
    </message>
    <message>
        <source>--sign is front, side or rear, not &quot;%1&quot;</source>
        <translation>--sign には front、side、rear のいずれかを指定してください (&quot;%1&quot; は使えません)</translation>
    </message>
    <message>
        <source>--sign needs --out and no --frames</source>
        <translation>--sign には --out が必要で、--frames とは同時に指定できません</translation>
    </message>
    <message>
        <source>Usage: yoruka-render [--data DIR] --route DIGITS --section DIGITS [--forward K] [--back K]
                     [--late-night] [--clear] [--scroll-ms T] [--settings FILE.in4|none]
                     [--ticket-plugin FILE.4SP [--company K] [--ticket-out TICKET.png]]
                     [--language L] --out PANEL.png [--ctl-out CTL.png]
       yoruka-render ... --sign front|side|rear [--dot-pitch P] --out SIGN.png
       yoruka-render ... --frames DIR --fps F --seconds S
</source>
        <translation>使い方: yoruka-render [--data DIR] --route DIGITS --section DIGITS [--forward K] [--back K]
                      [--late-night] [--clear] [--scroll-ms T] [--settings FILE.in4|none]
                      [--ticket-plugin FILE.4SP [--company K] [--ticket-out TICKET.png]]
                      [--language L] --out PANEL.png [--ctl-out CTL.png]
        yoruka-render ... --sign front|side|rear [--dot-pitch P] --out SIGN.png
        yoruka-render ... --frames DIR --fps F --seconds S
</translation>
    </message>
</context>
<context>
    <name>RouteOptions</name>
    <message>
        <source>--%1 takes digits only: %2</source>
        <translation>--%1 には数字だけを指定してください: %2</translation>
    </message>
    <message>
        <source>--route and --section are required</source>
        <translation>--route と --section が必要です</translation>
    </message>
    <message>
        <source>route number (系統) as typed, up to 5 digits</source>
        <translation>入力する系統番号、5 桁まで</translation>
    </message>
    <message>
        <source>starting section (区間) as typed, up to 3 digits</source>
        <translation>入力する開始区間、3 桁まで</translation>
    </message>
    <message>
        <source>tick 深夜料金 before the reset (doubled fares)</source>
        <translation>リセットの前に 深夜料金 にチェックを入れます (運賃 2 倍)</translation>
    </message>
    <message>
        <source>--settings takes a file, or none for the built-in values</source>
        <translation>--settings にはファイルか、組み込みの設定を使う none を指定してください</translation>
    </message>
</context>
<context>
    <name>RunSettings</name>
    <message>
        <source>%1: the built-in settings (--settings none)</source>
        <translation>%1: 組み込みの設定を使います (--settings none)</translation>
    </message>
    <message>
        <source>%1: the built-in settings: there is no %2 and no system-wide %3</source>
        <translation>%1: 組み込みの設定を使います: %2 も、システム全体の %3 もありません</translation>
    </message>
    <message>
        <source>%1: settings from %2</source>
        <translation>%1: 設定ファイル %2 を使います</translation>
    </message>
</context>
<context>
    <name>SettingsDump</name>
    <message>
        <source>%1: after %2 fields: </source>
        <translation>%1: %2 項目の後: </translation>
    </message>
    <message>
        <source>%1: the file ends after %2 of %3 fields
</source>
        <translation>%1: ファイルが %3 項目中 %2 項目で終わっています
</translation>
    </message>
</context>
<context>
    <name>SignFile</name>
    <message>
        <source>%1: line %2: %3</source>
        <translation>%1: %2 行目: %3</translation>
    </message>
    <message>
        <source>the number is longer than %1 characters</source>
        <translation>系統番号が %1 文字より長くなっています</translation>
    </message>
    <message>
        <source>a text holds a line end, another control character or blanks at either end</source>
        <translation>文字列に改行などの制御文字か、前後の空白があります</translation>
    </message>
    <message>
        <source>no destination from the first stop</source>
        <translation>最初の停留所からの行先がありません</translation>
    </message>
    <message>
        <source>the stop %1 does not follow %2 within 1 to %3</source>
        <translation>停留所 %1 が %2 の後の 1～%3 の範囲にありません</translation>
    </message>
    <message>
        <source>the destination from stop %1 is empty</source>
        <translation>停留所 %1 からの行先が空です</translation>
    </message>
    <message>
        <source>not &quot;key=value&quot;</source>
        <translation>&quot;キー=値&quot; の形ではありません</translation>
    </message>
    <message>
        <source>a destination is missing</source>
        <translation>行先 (destination) がありません</translation>
    </message>
    <message>
        <source>the value holds a control character</source>
        <translation>値に制御文字があります</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice</source>
        <translation>&quot;%1&quot; が 2 回あります</translation>
    </message>
    <message>
        <source>the destination is empty</source>
        <translation>行先が空です</translation>
    </message>
    <message>
        <source>&quot;%1&quot; belongs before the first &quot;from&quot;</source>
        <translation>&quot;%1&quot; は最初の &quot;from&quot; より前に書いてください</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no colour (#rrggbb)</source>
        <translation>&quot;%1&quot; は色 (#rrggbb) ではありません</translation>
    </message>
    <message>
        <source>colours is amber, white or full, not &quot;%1&quot;</source>
        <translation>colours には amber、white、full のいずれかを指定してください (&quot;%1&quot; は使えません)</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;</source>
        <translation>不明なキー &quot;%1&quot; があります</translation>
    </message>
    <message>
        <source>a destination is missing before &quot;from&quot;</source>
        <translation>&quot;from&quot; の前に行先 (destination) がありません</translation>
    </message>
    <message>
        <source>from is a stop after %1 and at most %2, not &quot;%3&quot;</source>
        <translation>from には %1 より後で %2 までの停留所を指定してください (&quot;%3&quot; は使えません)</translation>
    </message>
    <message>
        <source>bytes that are not UTF-8</source>
        <translation>UTF-8 でないバイトがあります</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: cannot write: %2</source>
        <translation>%1: 書き込めません: %2</translation>
    </message>
</context>
<context>
    <name>SignFont</name>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1: 読めません: %2</translation>
    </message>
    <message>
        <source>%1: too large for a font</source>
        <translation>%1: フォントとしては大きすぎます</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>a broken gzip stream</source>
        <translation>gzip のデータが壊れています</translation>
    </message>
    <message>
        <source>not a PCF font</source>
        <translation>PCF フォントではありません</translation>
    </message>
    <message>
        <source>a table of contents cut short</source>
        <translation>目次が途中で切れています</translation>
    </message>
    <message>
        <source>a table outside the file</source>
        <translation>ファイルの外を指す表があります</translation>
    </message>
    <message>
        <source>a table the font needs is missing</source>
        <translation>フォントに必要な表がありません</translation>
    </message>
    <message>
        <source>a table cut short</source>
        <translation>表が途中で切れています</translation>
    </message>
    <message>
        <source>a font height out of range</source>
        <translation>フォントの高さが範囲外です</translation>
    </message>
    <message>
        <source>a glyph of impossible size</source>
        <translation>ありえない大きさの字形があります</translation>
    </message>
    <message>
        <source>an encoding table out of range</source>
        <translation>文字コードの表が範囲外です</translation>
    </message>
</context>
<context>
    <name>SimulatorCommandLine</name>
    <message>
        <source>Simulates the fare display unit (運賃表示器) of a Japanese route bus and the
driver&apos;s control panel (集中操作盤) that runs it. The fare panel opens at the
screen&apos;s top-left, the control panel at its bottom-right. Enter a route (系統)
and a section (区間), press リセット, then step with データ送り and データ戻し.

A route&apos;s fares are read from ROUTE.hy3 and its announcements from
ROUTEtp.csv, in the folders named in the options (設定...). An empty folder
means the folder the program was started in; started from the desktop&apos;s
menu, that is the installed sample folder share/yoruka/examples (route 12).
</source>
        <translation>路線バスの前方にある運賃表示器と、それを動かす運転席の集中操作盤を
再現します。運賃表示器は画面の左上に、集中操作盤は右下に開きます。系統と
区間を入力して リセット を押し、データ送り と データ戻し で進めます。

系統の運賃は ROUTE.hy3 から、案内放送は ROUTEtp.csv から、設定 (設定...) で
指定したフォルダーで読みます。フォルダーが空欄なら、プログラムを起動した
フォルダーです。デスクトップのメニューから起動したときは、インストールした
見本のフォルダー share/yoruka/examples (12 系統) です。
</translation>
    </message>
    <message>
        <source>Environment:
  QT_QPA_PLATFORM   window system interface; when unset, xcb (X11, or XWayland
                    on a Wayland desktop), since the program places and drags
                    its own windows
  YORUKA_SOUNDFONT  SoundFont for MIDI sounds (default
                    /usr/share/sounds/sf2/default-GM.sf2)
  SDL_AUDIODRIVER   SDL&apos;s audio output (pipewire, pulseaudio, alsa, ...)

Exit status: 0 when the end was confirmed (ヨルカを終了しますか？ answered
はい), 2 for a wrong option (a missing folder, a bad number). Without a
usable display Qt stops the program with a message.
</source>
        <translation>環境変数:
  QT_QPA_PLATFORM   ウィンドウシステムとのインターフェース。未設定なら xcb
                    (X11、Wayland のデスクトップでは XWayland)。プログラムが
                    自分のウィンドウを置いたりドラッグしたりするためです
  YORUKA_SOUNDFONT  MIDI のサウンドに使う SoundFont (既定
                    /usr/share/sounds/sf2/default-GM.sf2)
  SDL_AUDIODRIVER   SDL の音声出力 (pipewire、pulseaudio、alsa など)

終了ステータス: 0 終了を確認した (ヨルカを終了しますか？ に はい と答えた)、
2 オプションの誤り (フォルダーがない、数が正しくない)。使えるディスプレイが
なければ、Qt がメッセージを表示してプログラムを止めます。
</translation>
    </message>
    <message>
        <source>read ROUTE.hy3 and ROUTEtp.csv from DIR for this run only;
the settings keep the folders chosen in the options</source>
        <translation>この実行に限り ROUTE.hy3 と ROUTEtp.csv を DIR から読みます。
設定には、オプションで選んだフォルダーが残ります</translation>
    </message>
    <message>
        <source>once the windows are up, type route N (1 to 5 digits) on the
keypad and press リセット</source>
        <translation>ウィンドウが開いたら、テンキーで系統 N (1 〜 5 桁) を入力して
リセット を押します</translation>
    </message>
    <message>
        <source>the section typed with it (1 to 3 digits, default 1)</source>
        <translation>一緒に入力する区間 (1 〜 3 桁、既定 1)</translation>
    </message>
    <message>
        <source>--data: no such folder: %1</source>
        <translation>--data: フォルダーがありません: %1</translation>
    </message>
    <message>
        <source>--route: not a route number (1 to 5 digits): %1</source>
        <translation>--route: 系統番号 (1 〜 5 桁) ではありません: %1</translation>
    </message>
    <message>
        <source>--section needs --route</source>
        <translation>--section には --route が必要です</translation>
    </message>
    <message>
        <source>--section: not a section number (1 to 3 digits): %1</source>
        <translation>--section: 区間 (1 〜 3 桁) ではありません: %1</translation>
    </message>
    <message>
        <source>Usage: yoruka [--data DIR] [--route N [--section S] [--tape R]] [Qt options]
       yoruka --help | --version
</source>
        <translation>使い方: yoruka [--data DIR] [--route N [--section S] [--tape R]] [Qt の引数]
        yoruka --help | --version
</translation>
    </message>
    <message>
        <source>then wind the voice tape to record R (1 to 5 digits; default 0,
before the first), so that 送り speaks the record after it</source>
        <translation>続けて放送テープをレコード R (1 〜 5 桁、既定 0 で最初の前) まで
送り、送りでその次のレコードを放送します</translation>
    </message>
    <message>
        <source>--tape needs --route</source>
        <translation>--tape には --route が必要です</translation>
    </message>
    <message>
        <source>--tape: not a record number (1 to 5 digits): %1</source>
        <translation>--tape: レコード番号 (1 〜 5 桁) ではありません: %1</translation>
    </message>
</context>
<context>
    <name>StopNames</name>
    <message>
        <source>the stop %1 is not a row of a fare data file (1 to %2)</source>
        <translation>停留所 %1 は運賃データの行 (1〜%2) ではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language tag (en, zh-Hans, zh-Hant, ko, ...)</source>
        <translation>「%1」は言語タグ (en、zh-Hans、zh-Hant、ko など) ではありません</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>名前が空です</translation>
    </message>
    <message>
        <source>the name holds a line end or another control character</source>
        <translation>名前に改行かほかの制御文字があります</translation>
    </message>
    <message>
        <source>a quote is not closed on its line</source>
        <translation>引用符がその行の中で閉じていません</translation>
    </message>
    <message>
        <source>text follows the closing quote of field %1</source>
        <translation>%1 番目の項目の閉じ引用符のあとに文字があります</translation>
    </message>
    <message>
        <source>a quote inside an unquoted field (quote the whole field and double the quote)</source>
        <translation>引用符で囲まれていない項目に引用符があります (項目全体を引用符で囲み、中の引用符は 2 つ重ねてください)</translation>
    </message>
    <message>
        <source>%1 fields instead of 4 (stop,language,name,generated)</source>
        <translation>項目が 4 つ (stop,language,name,generated) ではなく %1 つです</translation>
    </message>
    <message>
        <source>the stop &quot;%1&quot; is not a row number from 1 to %2</source>
        <translation>停留所「%1」は 1〜%2 の行番号ではありません</translation>
    </message>
    <message>
        <source>generated is 0 or 1, not &quot;%1&quot;</source>
        <translation>generated は 0 か 1 で、「%1」ではありません</translation>
    </message>
    <message>
        <source>%1: line %2: %3</source>
        <translation>%1: %2 行目: %3</translation>
    </message>
    <message>
        <source>bytes that are not UTF-8</source>
        <translation>UTF-8 でないバイトがあります</translation>
    </message>
    <message>
        <source>the header is not &quot;%1&quot;</source>
        <translation>見出しが「%1」ではありません</translation>
    </message>
    <message>
        <source>an empty line</source>
        <translation>空の行があります</translation>
    </message>
    <message>
        <source>stop %1 has a name in %2 already</source>
        <translation>停留所 %1 には %2 の名前がすでにあります</translation>
    </message>
    <message>
        <source>stop %1 in %2: %3</source>
        <translation>停留所 %1 (%2): %3</translation>
    </message>
    <message>
        <source>a second name in the same language</source>
        <translation>同じ言語の 2 つ目の名前です</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>No such file or directory</source>
        <translation>そのようなファイルやディレクトリはありません</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>許可がありません</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>操作は許可されていません</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>ディレクトリです</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>ディレクトリではありません</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>ファイルが存在します</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>デバイスに空き領域がありません</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>ディスク使用量の制限を超えました</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>読み込み専用のファイルシステムです</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>ファイルが大きすぎます</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>入出力エラーです</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>ファイル名が長すぎます</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>シンボリックリンクの階層が多すぎます</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>開いているファイルが多すぎます</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>そのようなデバイスやアドレスはありません</translation>
    </message>
</context>
<context>
    <name>TicketPlugin</name>
    <message>
        <source>unknown key &quot;%1&quot;</source>
        <translation>不明なキー &quot;%1&quot; があります</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing</source>
        <translation>&quot;%1&quot; がありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a whole number</source>
        <translation>&quot;%1&quot; は整数でなければなりません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be %2 to %3</source>
        <translation>&quot;%1&quot; は %2～%3 でなければなりません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a text</source>
        <translation>&quot;%1&quot; は文字列でなければなりません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is longer than %2 characters</source>
        <translation>&quot;%1&quot; が %2 文字を超えています</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be true or false</source>
        <translation>&quot;%1&quot; は true か false でなければなりません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a colour &quot;#rrggbb&quot;</source>
        <translation>&quot;%1&quot; は色 &quot;#rrggbb&quot; でなければなりません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be an object { ... }</source>
        <translation>&quot;%1&quot; はオブジェクト { ... } でなければなりません</translation>
    </message>
    <message>
        <source>&quot;weight&quot; must be &quot;normal&quot;, &quot;bold&quot; or 100 to 900</source>
        <translation>&quot;weight&quot; は &quot;normal&quot;、&quot;bold&quot;、または 100～900 でなければなりません</translation>
    </message>
    <message>
        <source>&quot;align&quot; must be &quot;left&quot;, &quot;center&quot; or &quot;right&quot;</source>
        <translation>&quot;align&quot; は &quot;left&quot;、&quot;center&quot;、&quot;right&quot; のいずれかでなければなりません</translation>
    </message>
    <message>
        <source>&quot;symbology&quot; must be &quot;nw7&quot; (or &quot;codabar&quot;) or &quot;itf&quot;</source>
        <translation>&quot;symbology&quot; は &quot;nw7&quot; (&quot;codabar&quot; も可) か &quot;itf&quot; でなければなりません</translation>
    </message>
    <message>
        <source>&quot;data&quot;: the field &quot;%1&quot; is a text; a barcode takes numbers only</source>
        <translation>&quot;data&quot;: フィールド &quot;%1&quot; は文字列です。バーコードには数字しか使えません</translation>
    </message>
    <message>
        <source>&quot;data&quot;: &quot;%1&quot; cannot be coded in this barcode</source>
        <translation>&quot;data&quot;: &quot;%1&quot; はこのバーコードで表せません</translation>
    </message>
    <message>
        <source>&quot;data&quot; is empty</source>
        <translation>&quot;data&quot; が空です</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be &quot;A&quot;, &quot;B&quot;, &quot;C&quot; or &quot;D&quot;</source>
        <translation>&quot;%1&quot; は &quot;A&quot;、&quot;B&quot;、&quot;C&quot;、&quot;D&quot; のいずれかでなければなりません</translation>
    </message>
    <message>
        <source>an ITF barcode has no &quot;start&quot; or &quot;stop&quot; characters</source>
        <translation>ITF バーコードには &quot;start&quot; と &quot;stop&quot; の文字はありません</translation>
    </message>
    <message>
        <source>unknown element &quot;%1&quot;</source>
        <translation>不明な要素 &quot;%1&quot; があります</translation>
    </message>
    <message>
        <source>: must be a list [ ... ] of texts</source>
        <translation>: 文字列のリスト [ ... ] でなければなりません</translation>
    </message>
    <message>
        <source>: more than %1 entries</source>
        <translation>: 項目が %1 個を超えています</translation>
    </message>
    <message>
        <source>: every entry must be a text of up to %1 characters</source>
        <translation>: どの項目も %1 文字までの文字列でなければなりません</translation>
    </message>
    <message>
        <source>not a ticket plugin (&quot;format&quot; is not &quot;%1&quot;)</source>
        <translation>整理券のプラグインではありません (&quot;format&quot; が &quot;%1&quot; ではありません)</translation>
    </message>
    <message>
        <source>version %1 is not known (this program reads version %2)</source>
        <translation>バージョン %1 は不明です (このプログラムが読めるのはバージョン %2 です)</translation>
    </message>
    <message>
        <source>&quot;info&quot; with the ticket&apos;s size is missing</source>
        <translation>整理券の大きさを示す &quot;info&quot; がありません</translation>
    </message>
    <message>
        <source>&quot;comment&quot; is longer than %1 characters</source>
        <translation>&quot;comment&quot; が %1 文字を超えています</translation>
    </message>
    <message>
        <source>&quot;elements&quot; must be a list [ ... ]</source>
        <translation>&quot;elements&quot; はリスト [ ... ] でなければなりません</translation>
    </message>
    <message>
        <source>more than %1 elements</source>
        <translation>要素が %1 個を超えています</translation>
    </message>
    <message>
        <source>: must be an object { ... }</source>
        <translation>: オブジェクト { ... } でなければなりません</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>%1 バイトを超えています</translation>
    </message>
    <message>
        <source>not UTF-8 text</source>
        <translation>UTF-8 のテキストではありません</translation>
    </message>
    <message>
        <source>not JSON: %1 at byte %2</source>
        <translation>JSON ではありません: %2 バイト目: %1</translation>
    </message>
    <message>
        <source>not a ticket plugin (no { ... } object)</source>
        <translation>整理券のプラグインではありません ({ ... } のオブジェクトがありません)</translation>
    </message>
    <message>
        <source>no plugin file named</source>
        <translation>プラグインのファイルが指定されていません</translation>
    </message>
</context>
<context>
    <name>VideoTool</name>
    <message>
        <source>cannot write %1: it is a folder</source>
        <translation>%1 に書き込めません: フォルダーです</translation>
    </message>
    <message>
        <source>cannot write %1: no folder %2</source>
        <translation>%1 に書き込めません: フォルダー %2 がありません</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>cannot write %1: nothing was written</source>
        <translation>%1 に書き込めません: 何も書き込まれませんでした</translation>
    </message>
    <message>
        <source>--settings: no such file: %1</source>
        <translation>--settings: ファイルがありません: %1</translation>
    </message>
    <message>
        <source>the sound output was opened before the trip</source>
        <translation>運行の前に音声出力が開かれていました</translation>
    </message>
    <message>
        <source>stopped: %1 was not written</source>
        <translation>中断しました: %1 は書き込んでいません</translation>
    </message>
    <message>
        <source>the trip does not come to an end: stopped after %1 frames</source>
        <translation>運行が終わりません: %1 フレームで止めました</translation>
    </message>
    <message>
        <source>--out is required</source>
        <translation>--out が必要です</translation>
    </message>
    <message>
        <source>--out must name a .mp4 or .webm file: </source>
        <translation>--out には .mp4 か .webm のファイルを指定してください: </translation>
    </message>
    <message>
        <source>the frame size must be even and positive</source>
        <translation>フレームの大きさは正の偶数でなければなりません</translation>
    </message>
    <message>
        <source>the frame rate and sample rate must be positive</source>
        <translation>フレームレートとサンプリングレートは正でなければなりません</translation>
    </message>
    <message>
        <source>cannot set up the %1 container</source>
        <translation>%1 コンテナーを準備できません</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <source>cannot write the header of %1</source>
        <translation>%1 のヘッダーを書き込めません</translation>
    </message>
    <message>
        <source>this FFmpeg has no %1 encoder</source>
        <translation>この FFmpeg には %1 エンコーダーがありません</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>メモリが足りません</translation>
    </message>
    <message>
        <source>cannot start the %1 encoder</source>
        <translation>%1 エンコーダーを開始できません</translation>
    </message>
    <message>
        <source>cannot set up the sound conversion</source>
        <translation>音声の変換を準備できません</translation>
    </message>
    <message>
        <source>the encoder refused a frame</source>
        <translation>エンコーダーがフレームを受け付けませんでした</translation>
    </message>
    <message>
        <source>the encoder failed</source>
        <translation>エンコーダーが失敗しました</translation>
    </message>
    <message>
        <source>cannot write the video file</source>
        <translation>動画ファイルに書き込めません</translation>
    </message>
    <message>
        <source>cannot set up the picture conversion</source>
        <translation>画像の変換を準備できません</translation>
    </message>
    <message>
        <source>the video file is not open</source>
        <translation>動画ファイルが開かれていません</translation>
    </message>
    <message>
        <source>an empty picture</source>
        <translation>画像が空です</translation>
    </message>
    <message>
        <source>the sound queue failed</source>
        <translation>音声のキューが失敗しました</translation>
    </message>
    <message>
        <source>the sound conversion failed</source>
        <translation>音声の変換に失敗しました</translation>
    </message>
    <message>
        <source>cannot complete the video file</source>
        <translation>動画ファイルを完成できません</translation>
    </message>
    <message>
        <source>the announcement data %1 cannot be used: the tape stays silent</source>
        <translation>案内放送データ %1 を使えません: テープは無音になります</translation>
    </message>
    <message>
        <source>, about %1 s left</source>
        <translation>、残り約 %1 秒</translation>
    </message>
    <message>
        <source>stop %1 of %2, %3%4</source>
        <translation>停留所 %1/%2、%3%4</translation>
    </message>
    <message>
        <source>route setting, %1%2</source>
        <translation>系統設定中、%1%2</translation>
    </message>
    <message>
        <source>--voice-settings: cannot read %1</source>
        <translation>--voice-settings: %1 を読み込めません</translation>
    </message>
    <message>
        <source>--voice-settings: %1: not a number: %2</source>
        <translation>--voice-settings: %1: 数値ではありません: %2</translation>
    </message>
    <message>
        <source>--voice-settings: %1: no such voice file: %2</source>
        <translation>--voice-settings: %1: 音声ファイルがありません: %2</translation>
    </message>
    <message>
        <source>Without --voice-settings, --tape speaks with the settings of %1:</source>
        <translation>--voice-settings がないとき、--tape は %1 の設定で話します:</translation>
    </message>
    <message>
        <source>Without --voice-settings, --tape speaks with the built-in defaults (%1 does not exist):</source>
        <translation>--voice-settings がないとき、--tape は既定の設定で話します (%1 はありません):</translation>
    </message>
    <message>
        <source>  speed %1, pitch %2 half tones, volume %3 dB, voice %4</source>
        <translation>  速さ %1、高さ %2 半音、音量 %3 dB、声 %4</translation>
    </message>
    <message>
        <source>the speech cache %1 cannot be written (%2): the announcements will be synthesized again</source>
        <translation>音声キャッシュ %1 に書き込めません (%2): 案内放送は次回も合成し直します</translation>
    </message>
    <message>
        <source>open_jtalk is not on the PATH (package %1)</source>
        <translation>open_jtalk が PATH にありません (パッケージ %1)</translation>
    </message>
    <message>
        <source>Open JTalk&apos;s dictionary %1 is missing (package %2)</source>
        <translation>Open JTalk の辞書 %1 がありません (パッケージ %2)</translation>
    </message>
    <message>
        <source>Open JTalk&apos;s voice %1 is missing (package %2, in Debian&apos;s contrib section)</source>
        <translation>Open JTalk の音声 %1 がありません (パッケージ %2、Debian の contrib セクション)</translation>
    </message>
    <message>
        <source>Open JTalk cannot be used</source>
        <translation>Open JTalk を使えません</translation>
    </message>
    <message>
        <source>%1: the announcements are silent</source>
        <translation>%1: 案内放送は無音になります</translation>
    </message>
    <message>
        <source>Films a trip on the simulator&apos;s own panel, with its sounds, into a video file.
It types the route and section on the keypad and presses リセット (the lamp
test lasts its 3 seconds), then stays at every stop for the dwell time while
the name scrolls, and presses データ送り, until the last stop or N stops.
Time is the video&apos;s own: the file comes out the same on every run, and
faster than the trip would take.
</source>
        <translation>シミュレーターの表示器で運行を撮影し、音とともに動画ファイルにします。
テンキーで系統と区間を入力して リセット を押し (ランプテストは 3 秒続きます)、
各停留所で停留所名がスクロールする間、停車時間だけ止まってから データ送り を
押し、これを終点または N 停留所まで繰り返します。時間は動画自身のもので、
何度実行しても同じファイルができ、実際の運行より速く終わります。
</translation>
    </message>
    <message>
        <source>Exit status: 0 when the video was written; 1 when the route or the settings
file is refused (the program&apos;s message is printed) or the output cannot be
written, and then no part of it is left behind; 2 on a wrong command line.
</source>
        <translation>終了ステータス: 0 動画を書き込んだ、1 系統または設定ファイルが受け付けられない
(プログラムのメッセージを表示します)、または出力を書き込めない (書きかけの
ものは残しません)、2 コマンドラインの誤り。
</translation>
    </message>
    <message>
        <source>stop after N stops, the first one included (default: all)</source>
        <translation>最初の停留所を含めて N 停留所で終わります (既定: すべて)</translation>
    </message>
    <message>
        <source>least time at every stop (default 8); a stop whose
name scrolls stays until the whole name has passed
once, and with --tape until the announcement ends</source>
        <translation>各停留所での最短の停車時間 (既定 8)。停留所名がスクロールする
停留所では名前全体が一度通り過ぎるまで、--tape では放送が
終わるまで停車します</translation>
    </message>
    <message>
        <source>play the voice tape: its notices at the stops, and
its 送り on to the next stop where a record steps
the display (else データ送り)</source>
        <translation>案内放送テープを流します。お知らせは停留所で流し、
表示を進める放送のときはその 送り で次の停留所へ
進みます (ほかは データ送り)</translation>
    </message>
    <message>
        <source>the voice of --tape: speed, halfTones, volumeDb and
voiceFile in the group [speech] of FILE, the form of
the simulator&apos;s ~/.config/yoruka/speech.ini (used when
this is not given); none: the built-in defaults with
the installed voice, the same on every machine</source>
        <translation>--tape の声: FILE のグループ [speech] の speed、halfTones、
volumeDb、voiceFile。シミュレーターの
~/.config/yoruka/speech.ini と同じ形式です (指定がなければ
こちらを使います)。none: 組み込みの既定値とインストール
済みの声で、どのマシンでも同じになります</translation>
    </message>
    <message>
        <source>show the control panel to the right of the fare panel</source>
        <translation>運賃表示器の右に操作パネルを表示します</translation>
    </message>
    <message>
        <source>frames per second: 30 (default), 60, 25, 29.97, 30000/1001, ...</source>
        <translation>1 秒あたりのフレーム数: 30 (既定)、60、25、29.97、30000/1001 など</translation>
    </message>
    <message>
        <source>frame size: 720p (1280 x 720, the default), 1080p
(1920 x 1080), WxH in even numbers, or native (the
windows&apos; own size, 668 x 336 for the panel); the panel
is drawn at the largest scale that fits, its dots as
whole pixels, centred on black</source>
        <translation>フレームの大きさ: 720p (1280 x 720、既定)、1080p
(1920 x 1080)、偶数の WxH、または native (ウィンドウ
そのままの大きさ、表示器なら 668 x 336)。表示器は収まる
最大の倍率で、ドットを整数ピクセルにして黒地の中央に描きます</translation>
    </message>
    <message>
        <source>.mp4 (H.264 and AAC) or .webm (VP9 and Opus), 48 kHz stereo</source>
        <translation>.mp4 (H.264 と AAC) または .webm (VP9 と Opus)、48 kHz ステレオ</translation>
    </message>
    <message>
        <source>folder of the fare data and announcement files
(default: the one the settings file names, else the
current folder)</source>
        <translation>運賃データと案内放送データのフォルダー
(既定: 設定ファイルが指定するフォルダー、なければカレント
フォルダー)</translation>
    </message>
    <message>
        <source>read the options (sounds, colours, ...) from a settings file
(default: the simulator&apos;s own file, else the system-wide
defaults; none: the built-in values)</source>
        <translation>設定ファイルから設定 (音、色など) を読み込みます
(既定: シミュレーター自身の設定ファイル、なければシステム全体の
既定の設定ファイル。none: 組み込みの設定)</translation>
    </message>
    <message>
        <source>no English voice (install %1): the announcements are spoken in Japanese only</source>
        <translation>英語の声がありません (%1 を入れてください): 放送は日本語だけで流します</translation>
    </message>
    <message>
        <source>show every stop name in these languages in turn, Japanese
first (ja,en,zh-Hans,zh-Hant,ko), from the route&apos;s
N.names.csv; with en, --tape also speaks every
announcement in English after the Japanese; ja alone:
Japanese only (default: as the settings&apos;
yoruka-extra.ini says)</source>
        <translation>どの停名も、これらの言語で日本語から順に表示する
（ja,en,zh-Hans,zh-Hant,ko）。名前は系統の N.names.csv
から。en があると、--tape は日本語の放送のあとに毎回
英語でも放送する。ja だけなら日本語だけ（既定: 設定の
yoruka-extra.ini のとおり）</translation>
    </message>
    <message>
        <source>show the bus&apos;s front destination sign above the fare
panel, changing along the route</source>
        <translation>運賃表示器の上に、路線に沿って変わるバスの前面の
行先表示器を表示します</translation>
    </message>
    <message>
        <source>Usage: yoruka-video [--data DIR] [--settings FILE.in4|none] --route DIGITS --section DIGITS
                    [--stops N] [--dwell SECONDS] [--tape] [--voice-settings FILE|none]
                    [--late-night] [--with-control-panel] [--with-signs] [--fps F]
                    [--size SIZE] [--languages LIST] --out TRIP.mp4|TRIP.webm
</source>
        <translation>使い方: yoruka-video [--data DIR] [--settings FILE.in4|none] --route DIGITS --section DIGITS
                     [--stops N] [--dwell SECONDS] [--tape] [--voice-settings FILE|none]
                     [--late-night] [--with-control-panel] [--with-signs] [--fps F]
                     [--size SIZE] [--languages LIST] --out TRIP.mp4|TRIP.webm
</translation>
    </message>
</context>
</TS>
