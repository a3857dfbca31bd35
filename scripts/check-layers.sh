#!/usr/bin/env bash
# Checks the layers of src/ against the order written in docs/architecture.md
# (its ```layers block: one layer a line, lowest first).
#
#   scripts/check-layers.sh [ROOT]     ROOT: the tree to check (default: this one)
#
# Fails (exit 1), naming file:line, on
#   - an include from a folder into one on a higher layer or on its own layer,
#   - two folders that include each other,
#   - a folder of src/ missing from the order, or a listed folder src/ lacks,
#   - a CMakeLists whose targets link a target of a folder that is not below
#     it, link none of a folder it includes, or link one it includes nothing of,
#   - a source of a model library (a target named *_model, in a folder that
#     also builds its views) that includes a QtWidgets header.
# A folder is a directory under src/, except src/tools, whose sub-folders are
# each a folder ("tools/data"). Includes are read from every .cpp/.h/.hpp/.cc;
# one is a folder's when its first part names a folder ("board/FareBoard.h").
# Only bash, find, grep and a POSIX awk are used, so that a bare Debian runs it.
set -euo pipefail

root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
doc=$root/docs/architecture.md
src=$root/src
if [ ! -f "$doc" ] || [ ! -d "$src" ]; then
    echo "check-layers: $root has no docs/architecture.md or no src/" >&2
    exit 2
fi

records() {
    # ORDER <level> <folder>...: the layers, lowest first.
    awk '
        /^```layers[ \t]*$/ { inside = 1; next }
        inside && /^```/ { inside = 0; next }
        inside {
            sub(/#.*/, "")
            if (NF == 0) next
            ++level
            for (i = 1; i <= NF; ++i) print "ORDER", level, $i, NR
        }
    ' "$doc"

    # DIR <folder>: the folders there are.
    (cd "$src" && find . -mindepth 1 -maxdepth 1 -type d ! -name tools | sed 's#^\./##'
     [ -d "$src/tools" ] && cd "$src/tools" && find . -mindepth 1 -maxdepth 1 -type d | sed 's#^\./#tools/#') |
        sed 's/^/DIR /'

    # INC <file> <line> <included path>: every quoted or angled include.
    (cd "$src" && find . -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.hpp' -o -name '*.cc' \) -print0 |
        xargs -0 -r grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<][^">]+[">]' /dev/null) |
        sed -E 's#^\./([^:]*):([0-9]+):[[:space:]]*\#[[:space:]]*include[[:space:]]*["<]([^">]+)[">].*#INC src/\1 \2 \3#'

    # DEF <folder> <target> and LINK <folder> <cmakelists> <target>: the
    # targets each folder's CMakeLists defines and the targets they link.
    (cd "$src" && find . -mindepth 2 -name CMakeLists.txt | sed 's#^\./##' | sort) | while read -r list; do
        awk -v list="src/$list" '
            { sub(/#.*/, ""); text = text " " $0 }
            END {
                n = split(list, part, "/")
                folder = part[2]
                if (folder == "tools") {
                    if (n < 4) exit
                    folder = "tools/" part[3]
                }
                while (match(text, /(yoruka_library|add_library|add_executable|target_link_libraries|set)[ \t]*\([^)]*\)/)) {
                    call = substr(text, RSTART, RLENGTH)
                    text = substr(text, RSTART + RLENGTH)
                    name = call
                    sub(/[ \t]*\(.*/, "", name)
                    sub(/^[^(]*\(/, "", call)
                    sub(/\)$/, "", call)
                    count = split(call, arg, /[ \t]+/)
                    first = 1
                    while (first <= count && arg[first] == "") ++first
                    if (name == "set") {
                        value[arg[first]] = ""
                        for (i = first + 1; i <= count; ++i) value[arg[first]] = value[arg[first]] " " arg[i]
                        continue
                    }
                    if (name != "target_link_libraries") print "DEF", folder, arg[first]
                    if (arg[first] ~ /_model$/ && name != "target_link_libraries") {
                        # MODEL <target> <source>: the files of a model library.
                        dirpath = list
                        sub(/\/CMakeLists\.txt$/, "", dirpath)
                        listed = ""
                        for (i = first + 1; i <= count; ++i) {
                            a = arg[i]
                            if (a ~ /^\$\{[A-Za-z0-9_]+\}$/) { v = a; gsub(/[${}]/, "", v); listed = listed " " value[v]; continue }
                            listed = listed " " a
                        }
                        k = split(listed, item, /[ \t]+/)
                        taking = name != "yoruka_library"
                        for (i = 1; i <= k; ++i) {
                            a = item[i]
                            if (a == "") continue
                            if (a == "SOURCES") { taking = 1; continue }
                            if (a == "LIBS") { taking = 0; continue }
                            if (taking && a ~ /\.(cpp|h|hpp|cc)$/) print "MODEL", arg[first], dirpath "/" a
                        }
                    }
                    links = name == "target_link_libraries"
                    for (i = first + 1; i <= count; ++i) {
                        if (name == "yoruka_library" && arg[i] == "LIBS") { links = 1; continue }
                        if (links && arg[i] != "" && arg[i] !~ /^(PUBLIC|PRIVATE|INTERFACE)$/)
                            print "LINK", folder, list, arg[i]
                    }
                }
            }
        ' "$src/$list"
    done
}

# The headers of Qt Widgets: from the Qt headers when installed, else the common ones.
widgets_dir=$(find /usr/include /usr/local/include -maxdepth 3 -type d -name QtWidgets 2>/dev/null | head -n 1 || true)
if [ -n "$widgets_dir" ]; then
    widget_headers=$(cd "$widgets_dir" && ls | grep -E '^Q[A-Z][A-Za-z]*$' | tr '\n' ' ')
else
    widget_headers="QApplication QWidget QDialog QMainWindow QPushButton QAbstractButton QLabel QLineEdit QComboBox
        QCheckBox QRadioButton QSpinBox QGroupBox QFrame QScrollBar QMessageBox QFileDialog QLayout QBoxLayout
        QVBoxLayout QHBoxLayout QGridLayout QTableView QTreeView QListView QAbstractItemView QHeaderView QMenu
        QTabWidget QStackedWidget QStyle QUndoView QPlainTextEdit QTextEdit QToolButton QSplitter QScrollArea"
fi

records | awk -v doc="docs/architecture.md" -v widget_headers="$widget_headers" '
    function fail(message) { print message; ++failures }
    BEGIN { n = split(widget_headers, name, /[ \t\n]+/); for (i = 1; i <= n; ++i) if (name[i] != "") widget[name[i]] = 1 }
    $1 == "ORDER" {
        if ($3 in level) fail(doc ":" $4 ": " $3 " is listed twice in the layer order")
        level[$3] = $2; ++ordered
        next
    }
    $1 == "DIR" { dir[$2] = 1; ++dirs; next }
    $1 == "INC" {
        file = $2; line = $3; path = $4
        if (path ~ /^QtWidgets\// || (path in widget)) { ++widgetcount; widgetfile[widgetcount] = file; widgetline[widgetcount] = line; widgetpath[widgetcount] = path }
        n = split(file, part, "/")
        if (n < 3 || (part[2] == "tools" && n < 4)) {
            fail(file ": a source file outside any folder of src/")
            next
        }
        from = part[2] == "tools" ? "tools/" part[3] : part[2]
        if (path ~ /(^|\/)\.\.\//) {
            fail(file ":" line ": #include \"" path "\" leaves its folder by \"..\"; name the folder instead")
            next
        }
        m = split(path, step, "/")
        if (m < 2) next
        to = step[1] == "tools" ? "tools/" step[2] : step[1]
        if (!(to in dir) && !(to in level)) next
        ++includes
        if (to == from) next
        if (!((from, to) in edge)) edge[from, to] = file ":" line
        if (!(from in level) || !(to in level)) next
        if (level[to] > level[from])
            fail(file ":" line ": #include \"" path "\": " from " includes " to ", a higher layer")
        else if (level[to] == level[from])
            fail(file ":" line ": #include \"" path "\": " from " includes " to ", on its own layer")
        next
    }
    $1 == "DEF" { owner[$3] = $2; hastargets[$2] = 1; next }
    $1 == "MODEL" { model[$3] = $2; next }
    $1 == "LINK" { ++linkcount; linkfrom[linkcount] = $2; linklist[linkcount] = $3; linkname[linkcount] = $4; next }
    END {
        if (ordered == 0) fail(doc ": no ```layers block with the layer order")
        for (f in dir)
            if (!(f in level)) fail("src/" f ": folder missing from the layer order in " doc)
        for (f in level)
            if (!(f in dir)) fail(doc ": " f " is in the layer order but src/" f " does not exist")

        for (key in edge) {
            split(key, pair, SUBSEP)
            a = pair[1]; b = pair[2]
            if (a < b && ((b, a) in edge))
                fail(a " and " b " include each other: " edge[a, b] " and " edge[b, a])
        }

        for (i = 1; i <= linkcount; ++i) {
            target = linkname[i]; from = linkfrom[i]
            if (!(target in owner)) continue
            to = owner[target]
            if (to == from) continue
            linked[from, to] = 1
            if (!(from in level) || !(to in level)) continue
            if (level[to] >= level[from])
                fail(linklist[i] ": links " target " of " to ", which is not below " from)
            else if (!((from, to) in edge))
                fail(linklist[i] ": links " target " of " to ", but " from " includes nothing of " to)
        }
        for (key in edge) {
            split(key, pair, SUBSEP)
            a = pair[1]; b = pair[2]
            if ((a in hastargets) && (b in hastargets) && !((a, b) in linked) && level[b] < level[a])
                fail("src/" a "/CMakeLists.txt: links no target of " b ", which " edge[a, b] " includes")
        }

        for (i = 1; i <= widgetcount; ++i)
            if (widgetfile[i] in model)
                fail(widgetfile[i] ":" widgetline[i] ": #include <" widgetpath[i] ">: " model[widgetfile[i]] " is a model library and uses no widgets")

        if (failures) {
            print "check-layers: " failures " fault(s); the layer order is in " doc > "/dev/stderr"
            exit 1
        }
        print "check-layers: " dirs " folders, " includes " includes between or within them, all downward"
    }
'
