// The one checked writer: a write that fails part-way (a size limit, a full
// disk) or a file that cannot be put in place never replaces what was there,
// and the reason given is the system's own.
#include "files/FileWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <sys/resource.h>

using namespace yoruka::files;

namespace {

// A file that cannot be opened reads as empty, just as an empty file does. The tests here
// therefore compare with contents that are not empty.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns void because the ASSERT macros need it. A failed one leaves only this function, with the
// test marked as failed.
void put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// A lower file-size limit for this process while it exists, SIGXFSZ ignored.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_before);
        // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit fail with
        // an error the writer can report.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered. The hard limit stays as it was, since an unprivileged
        // process could not raise it again in the destructor.
        const struct rlimit limit
        {
            bytes, m_before.rlim_max
        };
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit goes back before the handler, so the low limit is never in force with the signal's
    // former action.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    struct rlimit m_before
    {
    };
    void (*m_handler)(int) = nullptr;
};

TEST(FileWrite, AWriteCutShortKeepsTheOldFileAndSaysWhy)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("route.hy3");
    put(path, "old");
    QString error;
    bool committing = false;
    {
        // 12,600 bytes against a limit of 4,096, so the write cannot finish. The block ends before
        // the checks, and the later write runs under the former limit.
        const FileSizeLimit limit(4096);
        WriteOptions options;
        // Records whether the writer got as far as the commit. It must not, because the bytes were
        // never completely written.
        options.beforeCommit = [&] { committing = true; };
        QFileDevice::FileError failure = QFileDevice::NoError;
        options.failure = &failure;
        EXPECT_FALSE(writeFileAtomically(path, QByteArray(12'600, 'x'), error, options));
        EXPECT_NE(failure, QFileDevice::NoError);
    }
    EXPECT_FALSE(committing);
    EXPECT_EQ(error, "File too large");
    EXPECT_EQ(readAll(path), "old");
    // Hidden files are listed too, so a temporary file left under a dotted name would show up.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"route.hy3"});

    // The same bytes go in once the limit is lifted, so the limit alone made the first write fail.
    EXPECT_TRUE(writeFileAtomically(path, QByteArray(12'600, 'x'), error));
    EXPECT_EQ(readAll(path), QByteArray(12'600, 'x'));
}

// A program with its translation says why in its own language, though the
// system has no locale but C.
TEST(FileWrite, TheReasonIsInTheProgramsLanguage)
{
    struct Japanese : QTranslator
    {
        // QTranslator calls itself empty when no translation file was loaded, but this one answers
        // from code.
        bool isEmpty() const override { return false; }
        QString translate(const char *context, const char *source, const char *, int) const override
        {
            // A null string means no translation, and Qt then falls back to other translators or
            // the source text.
            return qstrcmp(context, "SystemError") == 0 && qstrcmp(source, "File too large") == 0
                       ? QStringLiteral("ファイルが大きすぎます")
                       : QString();
        }
    } japanese;
    QCoreApplication::installTranslator(&japanese);
    QTemporaryDir dir;
    QString error;
    {
        const FileSizeLimit limit(4096);
        EXPECT_FALSE(writeFileAtomically(dir.filePath("route.hy3"), QByteArray(12'600, 'x'), error));
    }
    // Removed before the check, so that later tests read the English reason again.
    QCoreApplication::removeTranslator(&japanese);
    EXPECT_EQ(error, QStringLiteral("ファイルが大きすぎます"));
}

struct TogetherCase
{
    const char *name;
    // Both files exist beforehand, except where a folder takes the second name; then only the
    // first does.
    bool oldFiles;
    bool secondIsAFolder; // the second cannot be put in place: a folder stands there
    bool limited;         // a size limit the second file's bytes pass
};

// GoogleTest finds this by argument type and prints the case name instead of the raw bytes of the
// struct.
void PrintTo(const TogetherCase &c, std::ostream *os)
{
    *os << c.name;
}

class WriteTogether : public ::testing::TestWithParam<TogetherCase>
{
};

TEST_P(WriteTogether, EitherBothAreInPlaceOrNeitherChanged)
{
    const TogetherCase &c = GetParam();
    QTemporaryDir dir;
    const QString first = dir.filePath("12.hy3");
    const QString second = dir.filePath("12tp.csv");
    // The file names expected in the folder afterwards, in the order of the sorted listing. A
    // folder standing at the second name is not among them, as the listing takes files only.
    QStringList before;
    if (c.oldFiles) {
        put(first, "old fares");
        before << "12.hy3";
        if (!c.secondIsAFolder) {
            put(second, "old tape");
            before << "12tp.csv";
        }
    }
    if (c.secondIsAFolder) {
        ASSERT_TRUE(QDir().mkpath(second));
    }
    // With a limit of 4,096, the 1,000 bytes of the first file fit and the 9,000 of the second do
    // not, so the failure comes at the second file.
    const QByteArray fares(1000, 'f'), tape(9000, 't');
    QString error;
    bool ok;
    {
        // Optional, so the limit applies only in the cases that ask for it and still ends with
        // this block.
        std::optional<FileSizeLimit> limit;
        if (c.limited)
            limit.emplace(4096);
        ok = writeFilesTogether({{first, fares}, {second, tape}}, error);
    }
    EXPECT_FALSE(ok);
    EXPECT_TRUE(error.startsWith(second + ": cannot write: ")) << error.toStdString();
    if (c.limited) {
        EXPECT_TRUE(error.endsWith("File too large")) << error.toStdString();
    }
    // Without old files this list is empty: the first file must not be left in place although its
    // own bytes could be written.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), before);
    if (c.oldFiles) {
        EXPECT_EQ(readAll(first), "old fares");
    }
    if (c.oldFiles && !c.secondIsAFolder) {
        EXPECT_EQ(readAll(second), "old tape");
    }
}

INSTANTIATE_TEST_SUITE_P(Failures, WriteTogether,
                         ::testing::Values(TogetherCase{"SizeLimitNoOldFiles", false, false, true},
                                           TogetherCase{"SizeLimitOldFiles", true, false, true},
                                           TogetherCase{"SecondBlockedNoOldFiles", false, true, false},
                                           TogetherCase{"SecondBlockedOldFirst", true, true, false}),
                         [](const auto &info) { return std::string(info.param.name); });

// One target is replaced and the other is new, so a single call covers both ways of putting a file
// in place.
TEST(WriteTogether, BothArePutInPlace)
{
    QTemporaryDir dir;
    const QString first = dir.filePath("12.hy3");
    const QString second = dir.filePath("12tp.csv");
    put(first, "old fares");
    QString error;
    ASSERT_TRUE(writeFilesTogether({{first, "new fares"}, {second, "new tape"}}, error)) << error.toStdString();
    EXPECT_EQ(readAll(first), "new fares");
    EXPECT_EQ(readAll(second), "new tape");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"12.hy3", "12tp.csv"}));
}

} // namespace
