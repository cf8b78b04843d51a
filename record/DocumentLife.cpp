// The record's life around its file: opening, saving, naming, exporting.
#include "FileAccess.h"
#include "FileError.h"
#include "FileNames.h"
#include "PlayerFile.h"
#include "ScoresCsv.h"
#include "StringTable.h"
#include "TarvelDoc.h"
#include "Translate.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <limits>
#include <new>

namespace {

// A player file read a piece at a time straight into its contents: no copy
// of the whole file, and nothing read past its end marker.
struct FileRead {
    QString failure;  // the message, when the file could not be read
    bool empty = true;
    std::optional<PlayerFile::Contents> contents;
};

FileRead ReadInPieces(QFile& file, const QString& path)
{
    FileRead read;
    // Every history's length is an int, whatever the file holds.
    if (file.size() / 4 > std::numeric_limits<int>::max()) {
        read.failure = Tr(Strings::TooLargeToOpen).arg(path);
        return read;
    }
    try {
        PlayerFile::Reader reader;
        std::vector<unsigned char> piece(std::size_t{1} << 16);
        qint64 got = 0;
        errno = 0;
        while ((got = file.read(reinterpret_cast<char*>(piece.data()), qint64(piece.size()))) > 0) {
            read.empty = false;
            if (!reader.Feed(std::span(piece).first(std::size_t(got))))
                break;
        }
        if (got < 0 || file.error() != QFileDevice::NoError) {
            read.failure = errno != 0 ? FileErrorMessage(path, errno) : Tr(Strings::FailedToOpen);
            return read;
        }
        read.contents = reader.Finish();
        if (!read.empty && !read.contents)
            read.failure = Tr(Strings::UnexpectedFormat);
    } catch (const std::bad_alloc&) {
        read = {Tr(Strings::TooLargeToOpen).arg(path), false, std::nullopt};
    }
    return read;
}

QString AbsolutePath(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

}  // namespace

bool CTarvelDoc::OnOpenDocument(const QString& path)
{
    QFile file;
    if (const QString failure = OpenRegularFile(file, path); !failure.isEmpty()) {
        emit fileMessage(failure);
        return false;
    }
    // Set here rather than by the reader, so that an empty file, which is
    // not read, also leaves the windows their way to the record.
    g_pDoc = this;
    DeleteContents();
    SetModifiedFlag(true);
    FileRead read = ReadInPieces(file, path);
    if (!read.failure.isEmpty()) {
        emit fileMessage(read.failure);
        return false;
    }
    // An empty file is not read, but the windows must not go on showing
    // the record it replaced.
    if (read.contents)
        TakeContents(*read.contents);
    else
        SyncModeScrollBar();
    RememberFile(path, StampOf(file));
    SetModifiedFlag(false);
    return true;
}

bool CTarvelDoc::OnSaveDocument(const QString& path)
{
    const RecordLock lock(path);
    AddGamesSavedElsewhere(path);
    const std::vector<unsigned char> bytes = Serialize();
    const QString failure = ReplaceFile(path, QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    if (!failure.isEmpty()) {
        emit fileMessage(failure);
        return false;
    }
    if (const std::optional<FileStamp> stamp = StampOf(path))
        RememberFile(path, *stamp);
    SetModifiedFlag(false);
    return true;
}

void CTarvelDoc::RememberFile(const QString& path, const FileStamp& stamp)
{
    m_onDisk.path = AbsolutePath(path);
    m_onDisk.stamp = stamp;
    for (std::size_t i = 0; i < m_scores.size(); ++i)
        m_onDisk.scores[i] = m_scores[i].size();
}

void CTarvelDoc::AddGamesSavedElsewhere(const QString& path)
{
    QFile file;
    if (m_onDisk.path.isEmpty() || AbsolutePath(path) != m_onDisk.path || !OpenRegularFile(file, path).isEmpty() ||
        StampOf(file) == m_onDisk.stamp)
        return;
    FileRead read = ReadInPieces(file, path);
    if (!read.contents)
        return;  // no record any more: this one takes the file's place
    // The file is the record as the other copy left it; this copy's games
    // since it last read or wrote the file follow.
    std::array<History, kHistoryCount>& theirs = read.contents->scores;
    for (std::size_t i = 0; i < theirs.size(); ++i) {
        const auto known = m_scores[i].begin() + std::ptrdiff_t(m_onDisk.scores[i]);
        if (theirs[i].size() == m_onDisk.scores[i] && std::equal(m_scores[i].begin(), known, theirs[i].begin()))
            continue;
        theirs[i].insert(theirs[i].end(), known, m_scores[i].end());
        SetScores(int(i), std::move(theirs[i]));
    }
    RedrawStatsWindow();
}

void CTarvelDoc::SetPathName(const QString& path)
{
    if (path.isEmpty()) {
        m_strPathName.clear();
        return;
    }
    m_strPathName = AbsolutePath(path);
    SetTitle(QFileInfo(m_strPathName).fileName());
    emit recentFileAdded(m_strPathName);
}

void CTarvelDoc::SetTitle(const QString& title)
{
    m_strTitle = title;
    emit titleChanged(title);
}

void CTarvelDoc::NewRecord()
{
    SetTitle(Tr(Strings::Untitled));
    OnNewDocument();
}

bool CTarvelDoc::OpenRecord(const QString& path)
{
    const QString current = QFileInfo(m_strPathName).canonicalFilePath();
    if (!m_strPathName.isEmpty() && !current.isEmpty() && current == QFileInfo(path).canonicalFilePath())
        return true;
    if (!OnOpenDocument(path)) {
        // A file that could not even be opened leaves the record untouched;
        // one that failed while being read has spoilt it.
        if (IsModified())
            NewRecord();
        return false;
    }
    SetPathName(path);
    return true;
}

bool CTarvelDoc::IsOwnFile(const QString& path) const
{
    // The files themselves, so that another spelling or a link is caught.
    std::error_code error;
    return !m_strPathName.isEmpty() &&
           std::filesystem::equivalent(EncodeName(path).toStdString(), EncodeName(m_strPathName).toStdString(), error);
}

QString CTarvelDoc::SaveAsSuggestion() const
{
    if (!m_strPathName.isEmpty())
        return m_strPathName;
    const qsizetype cut = m_strTitle.indexOf(QRegularExpression(QStringLiteral("[ #%;/\\\\]")));
    return m_strTitle.left(cut) + Strings::DocFilterExt;
}

bool CTarvelDoc::SaveRecordAs(const QString& path)
{
    if (!OnSaveDocument(path))
        return false;
    SetPathName(path);
    return true;
}

void CTarvelDoc::SaveUnderPlayerName(const QString& name)
{
    SetPathName(name);
    SetTitle(name);
    OnSaveDocument(name);
}

bool CTarvelDoc::ExportScores(const QString& path)
{
    if (const QString refusal = ExportRefusal(path); !refusal.isEmpty()) {
        emit fileMessage(refusal);
        return false;
    }
    const std::string csv = ScoresCsv(m_scores);
    const QString failure = WriteOrReplace(path, QByteArrayView(csv.data(), qsizetype(csv.size())));
    if (!failure.isEmpty())
        emit fileMessage(failure);
    return failure.isEmpty();
}

QString CTarvelDoc::ExportRefusal(const QString& path) const
{
    return IsOwnFile(path) || HoldsPlayerRecord(path) ? Tr(Strings::ExportOverPlayerFile).arg(path) : QString();
}

QString CTarvelDoc::ExportSuggestion() const
{
    const QString ext = Strings::DocFilterExt;
    const QString name = (m_strTitle.endsWith(ext) ? m_strTitle.chopped(ext.size()) : m_strTitle) +
                         Strings::CsvExt;
    return m_strPathName.isEmpty() ? name : QFileInfo(m_strPathName).dir().filePath(name);
}
