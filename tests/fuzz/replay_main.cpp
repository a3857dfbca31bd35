// Runs a fuzz target's entry point over every file of its corpus folder, as
// an ordinary test: the inputs found by fuzzing stay checked in every build.
// An empty or missing folder fails, so a test that checks nothing never passes.
#include "fuzz_check.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QFile::decodeName(argv[1]));
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    if (names.isEmpty()) {
        std::fprintf(stderr, "%s: no inputs in %s\n", argv[0], argv[1]);
        return 1;
    }
    for (const QString &name : names) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: cannot read %s\n", argv[0], qPrintable(file.fileName()));
            return 1;
        }
        const QByteArray bytes = file.readAll();
        // Named first, so that a crash report says which input it was.
        std::fprintf(stderr, "input %s (%lld bytes)\n", qPrintable(name), static_cast<long long>(bytes.size()));
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size()));
    }
    std::fprintf(stderr, "%lld inputs, all passed\n", static_cast<long long>(names.size()));
    return 0;
}
