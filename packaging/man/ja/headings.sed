# help2man writes its headings in English unless the glibc locale ja_JP.UTF-8
# exists (a plain Debian has none): the headings of help2man's own Japanese
# translation, put in after it.
s/^\.SH NAME$/.SH 名前/
s/^\.SH SYNOPSIS$/.SH 書式/
s/^\.SH DESCRIPTION$/.SH 説明/
s/^\.SH OPTIONS$/.SH オプション/
s/^\.SH ENVIRONMENT$/.SH 環境変数/
s/^\.SH EXAMPLES$/.SH 例/
s/^\.SH "SEE ALSO"$/.SH 関連項目/
s/^\.SH FILES$/.SH ファイル/
s/^\.SH "EXIT STATUS"$/.SH 終了ステータス/
s/^\(\.TH .*\) "User Commands"$/\1 "ユーザーコマンド"/
# The date as Japanese pages write it, and lines not stretched to the margin
# (Japanese has no spaces to stretch).
s/^\(\.TH [^ ]* "1" \)"January \([0-9]*\)"/\1"\2年1月"/
s/^\(\.TH [^ ]* "1" \)"February \([0-9]*\)"/\1"\2年2月"/
s/^\(\.TH [^ ]* "1" \)"March \([0-9]*\)"/\1"\2年3月"/
s/^\(\.TH [^ ]* "1" \)"April \([0-9]*\)"/\1"\2年4月"/
s/^\(\.TH [^ ]* "1" \)"May \([0-9]*\)"/\1"\2年5月"/
s/^\(\.TH [^ ]* "1" \)"June \([0-9]*\)"/\1"\2年6月"/
s/^\(\.TH [^ ]* "1" \)"July \([0-9]*\)"/\1"\2年7月"/
s/^\(\.TH [^ ]* "1" \)"August \([0-9]*\)"/\1"\2年8月"/
s/^\(\.TH [^ ]* "1" \)"September \([0-9]*\)"/\1"\2年9月"/
s/^\(\.TH [^ ]* "1" \)"October \([0-9]*\)"/\1"\2年10月"/
s/^\(\.TH [^ ]* "1" \)"November \([0-9]*\)"/\1"\2年11月"/
s/^\(\.TH [^ ]* "1" \)"December \([0-9]*\)"/\1"\2年12月"/
/^\.TH /a .ad l
