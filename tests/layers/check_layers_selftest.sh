#!/usr/bin/env bash
# The layer check on small made-up trees: a clean one passes, and each kind of
# fault, put into a fresh copy of it, fails the check with its own message.
#   check_layers_selftest.sh PATH/TO/check-layers.sh
set -euo pipefail
check=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/yoruka-layers.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The clean tree: base below low and other (one layer, apart), top above,
# and two tools, shared below run.
clean=$work/clean
mkdir -p "$clean"/docs "$clean"/src/{base,low,other,top} "$clean"/src/tools/{shared,run}
cat >"$clean/docs/architecture.md" <<'DOC'
# Layers
```layers
base          # lowest
low other
top
tools/shared
tools/run
```
DOC
printf '#pragma once\n#include <QString>\n' >"$clean/src/base/Base.h"
printf 'yoruka_library(fake_base LIBS Qt6::Core)\n' >"$clean/src/base/CMakeLists.txt"
printf '#pragma once\n#include "base/Base.h"\n' >"$clean/src/low/Low.h"
printf '#include "low/Low.h"\n#include "base/Base.h"\n' >"$clean/src/low/Low.cpp"
printf '# low\nyoruka_library(fake_low LIBS\n  Qt6::Core fake_base)\n' >"$clean/src/low/CMakeLists.txt"
printf '#pragma once\n#include "base/Base.h"\n' >"$clean/src/other/Other.h"
printf 'yoruka_library(fake_other LIBS fake_base)\n' >"$clean/src/other/CMakeLists.txt"
printf '#pragma once\n' >"$clean/src/top/Top.h"
printf '#include "top/Top.h"\n#include "low/Low.h"\n#include "other/Other.h"\n' >"$clean/src/top/main.cpp"
printf 'add_library(fake_top INTERFACE)\nadd_executable(fake-top main.cpp)\ntarget_link_libraries(fake-top PRIVATE fake_low fake_other)\n' >"$clean/src/top/CMakeLists.txt"
# top also builds two model libraries beside its view: one from a source list
# variable, one through SOURCES; the view may use widgets, the models may not.
printf '#pragma once\n#include <QString>\n' >"$clean/src/top/Model.h"
printf '#pragma once\n#include <QObject>\n' >"$clean/src/top/Document.h"
printf '#include <QWidget>\n#include <QtWidgets/QLabel>\n' >"$clean/src/top/View.cpp"
cat >>"$clean/src/top/CMakeLists.txt" <<'CMAKE'
set(model_sources Model.cpp
  Model.h)
add_library(fake_top_model STATIC ${model_sources})
yoruka_library(fake_document_model SOURCES Document.cpp Document.h LIBS Qt6::Core)
yoruka_library(fake_top_view SOURCES View.cpp LIBS Qt6::Widgets fake_top_model)
CMAKE
printf 'add_subdirectory(shared)\nadd_subdirectory(run)\n' >"$clean/src/tools/CMakeLists.txt"
printf '#pragma once\n#include "top/Top.h"\n' >"$clean/src/tools/shared/Shared.h"
printf 'yoruka_library(fake_shared LIBS fake_top)\n' >"$clean/src/tools/shared/CMakeLists.txt"
printf '#include "tools/shared/Shared.h"\nint main() {}\n' >"$clean/src/tools/run/main.cpp"
printf 'add_executable(fake-run main.cpp)\ntarget_link_libraries(fake-run PRIVATE fake_shared)\n' >"$clean/src/tools/run/CMakeLists.txt"

failures=0
# expect NAME STATUS TEXT: runs the check on the current copy.
expect() {
    local out status=0
    out=$("$check" "$tree" 2>&1) || status=$?
    if [ "$status" -ne "$2" ] || ! grep -qF -- "$3" <<<"$out"; then
        echo "FAIL $1: expected exit $2 and \"$3\", got exit $status:"
        sed 's/^/    /' <<<"$out"
        failures=$((failures + 1))
    else
        echo "ok   $1"
    fi
}
# fresh: a new copy of the clean tree in $tree.
fresh() {
    tree=$work/$1
    cp -R "$clean" "$tree"
}

fresh clean_tree
expect clean_tree 0 "all downward"

fresh upward_include
printf '#include "top/Top.h"\n' >>"$tree/src/low/Low.cpp"
expect upward_include 1 'src/low/Low.cpp:3: #include "top/Top.h": low includes top, a higher layer'

fresh same_layer_include
printf '#include "other/Other.h"\n' >>"$tree/src/low/Low.h"
expect same_layer_include 1 'src/low/Low.h:3: #include "other/Other.h": low includes other, on its own layer'

fresh mutual_include
printf '#include "other/Other.h"\n' >>"$tree/src/low/Low.cpp"
printf '#include "low/Low.h"\n' >>"$tree/src/other/Other.h"
expect mutual_include 1 'low and other include each other: src/low/Low.cpp:3 and src/other/Other.h:3'

fresh upward_tool_include
printf '  #  include <tools/run/Run.h>\n' >>"$tree/src/tools/shared/Shared.h"
expect upward_tool_include 1 'src/tools/shared/Shared.h:3: #include "tools/run/Run.h": tools/shared includes tools/run, a higher layer'

fresh relative_include
printf '#include "../top/Top.h"\n' >>"$tree/src/low/Low.cpp"
expect relative_include 1 'src/low/Low.cpp:3: #include "../top/Top.h" leaves its folder'

fresh folder_missing
mkdir "$tree/src/extra"
printf '#pragma once\n' >"$tree/src/extra/Extra.h"
expect folder_missing 1 'src/extra: folder missing from the layer order'

fresh tool_missing
mkdir "$tree/src/tools/new"
expect tool_missing 1 'src/tools/new: folder missing from the layer order'

fresh folder_gone
rm -r "$tree/src/other"
sed -i 's#^\#include "other/Other.h"$##' "$tree/src/top/main.cpp"
sed -i 's# fake_other##' "$tree/src/top/CMakeLists.txt"
expect folder_gone 1 'other is in the layer order but src/other does not exist'

fresh no_order
printf '# Layers\n' >"$tree/docs/architecture.md"
expect no_order 1 'no ```layers block'

fresh upward_link
sed -i 's#fake_base)#fake_base fake_other)#' "$tree/src/low/CMakeLists.txt"
expect upward_link 1 'src/low/CMakeLists.txt: links fake_other of other, which is not below low'

fresh missing_link
sed -i 's# fake_other##' "$tree/src/top/CMakeLists.txt"
expect missing_link 1 'src/top/CMakeLists.txt: links no target of other, which src/top/main.cpp:3 includes'

fresh unneeded_link
printf 'target_link_libraries(fake-top PRIVATE fake_base)\n' >>"$tree/src/top/CMakeLists.txt"
expect unneeded_link 1 'src/top/CMakeLists.txt: links fake_base of base, but top includes nothing of base'

fresh model_includes_widgets
printf '#include <QtWidgets/QComboBox>\n' >>"$tree/src/top/Model.h"
expect model_includes_widgets 1 'src/top/Model.h:3: #include <QtWidgets/QComboBox>: fake_top_model is a model library and uses no widgets'

fresh document_model_includes_widgets
printf '#include "top/Document.h"\n#include <QPushButton>\n' >"$tree/src/top/Document.cpp"
expect document_model_includes_widgets 1 'src/top/Document.cpp:2: #include <QPushButton>: fake_document_model is a model library and uses no widgets'

if [ "$failures" -ne 0 ]; then
    echo "$failures case(s) failed"
    exit 1
fi
