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
s/^\.SH "EXIT STATUS"$/.SH 終了ステータス/
s/^\(\.TH .*\) "User Commands"$/\1 "ユーザーコマンド"/
