#include "data/SafeCopy.h"
#include "data/FileAccess.h"
#include "data/FileError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace SafeCopy {

namespace {

// Large blocks: a copy of a big parish file costs little more than the disk's own time.
constexpr qint64 Block = 1 << 20;
// How often a long copy names its step again.
constexpr qint64 ReportEvery = 16 * Block;

const QString PartSuffix = QStringLiteral(".part");

// `what` is marked where it is written and shown in the user's language.
[[noreturn]] void fail(const char *what, const QString &path, const QString &reason)
{
    throw FileError(QCoreApplication::translate("SafeCopy", "The file \"%1\" could not be %2: %3.")
                        .arg(QDir::toNativeSeparators(shownName(path)), QCoreApplication::translate("SafeCopy", what),
                             reason));
}

void flushToDisk(QFile &file)
{
    if (!file.flush())
        fail(QT_TRANSLATE_NOOP("SafeCopy", "written"), file.fileName(), file.errorString());
#ifdef Q_OS_WIN
    if (_commit(file.handle()) != 0)
#else
    if (::fsync(file.handle()) != 0)
#endif
        fail(QT_TRANSLATE_NOOP("SafeCopy", "written"), file.fileName(), QString::fromLocal8Bit(std::strerror(errno)));
}

void syncFolder(const QString &folder)
{
#ifndef Q_OS_WIN
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
#else
    Q_UNUSED(folder);
#endif
}

std::filesystem::path fsPath(const QString &path) { return std::filesystem::path(path.toStdWString()); }

} // namespace

QString besideName(const QString &finalName) { return finalName + PartSuffix; }

QString shownName(const QString &path) { return path.endsWith(PartSuffix) ? path.chopped(PartSuffix.size()) : path; }

void copy(const QString &from, const QString &to, const QString &database, const QString &step,
          const StepReport &report)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        fail(QT_TRANSLATE_NOOP("SafeCopy", "read"), from, source.errorString());
    QFile target(to);
    // Made for its owner alone, so nobody else may open it before it takes the database's permissions.
    if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        fail(QT_TRANSLATE_NOOP("SafeCopy", "written"), to, target.errorString());
    FileAccess::likeDatabase(target, database, shownName(to));
    std::vector<char> buffer(Block);
    qint64 copied = 0;
    if (report)
        report(step);
    for (;;) {
        const qint64 got = source.read(buffer.data(), Block);
        if (got < 0)
            fail(QT_TRANSLATE_NOOP("SafeCopy", "read"), from, source.errorString());
        if (got == 0)
            break;
        const qint64 put = target.write(buffer.data(), got);
        if (put != got)
            fail(QT_TRANSLATE_NOOP("SafeCopy", "written"), to, put < 0 ? target.errorString() : QCoreApplication::translate("SafeCopy", "the disk is full"));
        copied += got;
        if (report && copied % ReportEvery == 0)
            report(step);
    }
    flushToDisk(target);
    if (target.size() != source.size())
        fail(QT_TRANSLATE_NOOP("SafeCopy", "written"), to, QCoreApplication::translate("SafeCopy", "the copy is shorter than the original"));
}

bool sameBytes(const QString &a, const QString &b)
{
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size())
        return false;
    std::vector<char> ba(Block), bb(Block);
    for (;;) {
        const qint64 ga = fa.read(ba.data(), Block);
        const qint64 gb = fb.read(bb.data(), Block);
        if (ga != gb || ga < 0)
            return false;
        if (ga == 0)
            return true;
        if (std::memcmp(ba.data(), bb.data(), size_t(ga)) != 0)
            return false;
    }
}

void sync(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        fail(QT_TRANSLATE_NOOP("SafeCopy", "written"), path, file.errorString());
    flushToDisk(file);
}

void secondName(const QString &file, const QString &name)
{
    std::error_code error;
    std::filesystem::create_hard_link(fsPath(file), fsPath(name), error);
    if (error)
        copy(file, name, file, {}, {});
    syncFolder(QFileInfo(name).absolutePath());
}

void putInPlace(const QString &copy, const QString &finalName)
{
    std::error_code error;
    // Replaces the final name in one step: it names the old file or the new, never a part.
    std::filesystem::rename(fsPath(copy), fsPath(finalName), error);
    if (error)
        fail(QT_TRANSLATE_NOOP("SafeCopy", "put in place"), finalName, QString::fromLocal8Bit(error.message().c_str()));
    syncFolder(QFileInfo(finalName).absolutePath());
}

void discard(const QString &copy)
{
    QFile::remove(copy);
    QFile::remove(copy + QStringLiteral("-journal"));
}

bool sameFile(const QString &a, const QString &b)
{
    const QFileInfo fa(a), fb(b);
    if (fa.exists() && fb.exists())
        return fa.canonicalFilePath() == fb.canonicalFilePath();
    return fa.absoluteFilePath() == fb.absoluteFilePath();
}

} // namespace SafeCopy
