#include "TarvelDoc.h"

#include "FileError.h"
#include "PlayerFile.h"
#include "RecordView.h"
#include "ScoresCsv.h"
#include "StringTable.h"
#include "Translate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <filesystem>

CTarvelDoc* g_pDoc = nullptr;

int PlaybackInterval(double pause)
{
    return static_cast<int>(pause * 1000.0);
}

int ModeScrollPosition(int mode)
{
    return static_cast<int>((mode - 2) * (1.0 / 27) * 100.0);
}

namespace {

// An open player file, read a piece at a time straight into its contents:
// no copy of the whole file, and nothing read past its end marker.
struct FileRead {
    bool failed = false;  // reading the file failed; errno may say why
    bool empty = true;
    std::optional<PlayerFile::Contents> contents;  // none when unreadable
};

FileRead ReadInPieces(QFile& file)
{
    FileRead read;
    PlayerFile::Reader reader;
    std::vector<unsigned char> piece(std::size_t{1} << 16);
    qint64 got = 0;
    while ((got = file.read(reinterpret_cast<char*>(piece.data()), qint64(piece.size()))) > 0) {
        read.empty = false;
        if (!reader.Feed(std::span(piece).first(std::size_t(got))))
            break;
    }
    read.failed = got < 0 || file.error() != QFileDevice::NoError;
    if (!read.failed)
        read.contents = reader.Finish();
    return read;
}

}  // namespace

bool HoldsPlayerRecord(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    return ReadInPieces(file).contents.has_value();
}

CTarvelDoc::CTarvelDoc()
{
    ResetRecord();
}

CTarvelDoc::~CTarvelDoc()
{
    DeleteContents();
    g_pDoc = nullptr;
}

void CTarvelDoc::AppendScore(int history, int score)
{
    m_scores[std::size_t(history)].push_back(score);
    m_census[std::size_t(history)].Add(score);
}

void CTarvelDoc::SetScores(int history, History scores)
{
    m_census[std::size_t(history)] = TakeCensus(scores);
    m_scores[std::size_t(history)] = std::move(scores);
}

void CTarvelDoc::ResetRecord()
{
    for (History& h : m_scores)
        h.clear();
    m_census.fill({});
    m_dPause = 0.3;
    m_nGamesPerColor = 1;
    m_bShowLength = true;
    m_nCircles = 3;
    m_bCurrentMode = false;
    m_bInGame = false;
    m_bGraphScrolls = false;
}

void CTarvelDoc::DeleteContents()
{
    ResetRecord();
}

bool CTarvelDoc::OnNewDocument()
{
    DeleteContents();
    m_strPathName.clear();
    SetModifiedFlag(false);
    g_pDoc = this;
    for (int i = 0; i < kHistoryCount; ++i)
        AppendScore(i, 0);
    SyncModeScrollBar();
    return true;
}

int CTarvelDoc::MaxScore() const
{
    if (m_bCurrentMode)
        return std::max(0, m_census[std::size_t(m_nCircles - 2)].highest);
    int best = 0;
    for (const HistoryCensus& census : m_census)
        best = std::max(best, census.highest);
    return best;
}

int CTarvelDoc::GamesInMode() const
{
    return static_cast<int>(m_scores[m_nCircles - 2].size());
}

void CTarvelDoc::RedrawGameWindow()
{
    if (m_pView)
        m_pView->RedrawGameWindow();
}

void CTarvelDoc::RedrawStatsWindow()
{
    if (m_pView)
        m_pView->RedrawStatsWindow();
}

void CTarvelDoc::SyncModeScrollBar()
{
    if (m_pView && m_pView->ChildrenCreated())
        m_pView->SetModeScrollPos(ModeScrollPosition(m_nCircles));
    RedrawGameWindow();
    RedrawStatsWindow();
}

std::vector<unsigned char> CTarvelDoc::Serialize() const
{
    return PlayerFile::Write(m_nCircles, m_bShowLength ? 1 : 0, m_nGamesPerColor, m_scores);
}

bool CTarvelDoc::Serialize(std::span<const unsigned char> data)
{
    std::optional<PlayerFile::Contents> contents = PlayerFile::Read(data);
    if (!contents)
        return false;
    TakeContents(*contents);
    return true;
}

void CTarvelDoc::TakeContents(PlayerFile::Contents& contents)
{
    m_nCircles = contents.circles;
    m_bShowLength = contents.showLength != 0;
    m_nGamesPerColor = contents.gamesPerColor;
    m_scores = std::move(contents.scores);
    for (std::size_t i = 0; i < m_scores.size(); ++i)
        m_census[i] = TakeCensus(m_scores[i]);
    SyncModeScrollBar();
}

bool CTarvelDoc::OnOpenDocument(const QString& path)
{
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        emit fileMessage(FileErrorMessage(path, errno));
        return false;
    }
    // Set here rather than by the reader, so that an empty file, which is
    // not read, also leaves the windows their way to the record.
    g_pDoc = this;
    DeleteContents();
    SetModifiedFlag(true);
    errno = 0;
    FileRead read = ReadInPieces(file);
    if (read.failed) {
        emit fileMessage(errno != 0 ? FileErrorMessage(path, errno) : Tr(Strings::FailedToOpen));
        return false;
    }
    if (read.empty) {
        // An empty file is not read, but the windows must not go on
        // showing the record it replaced.
        SyncModeScrollBar();
    } else if (!read.contents) {
        emit fileMessage(Tr(Strings::UnexpectedFormat));
        return false;
    } else {
        TakeContents(*read.contents);
    }
    SetModifiedFlag(false);
    return true;
}

bool CTarvelDoc::OnSaveDocument(const QString& path)
{
    const std::vector<unsigned char> bytes = Serialize();
    if (!WriteNewFile(path, QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size()))))
        return false;
    SetModifiedFlag(false);
    return true;
}

bool CTarvelDoc::WriteNewFile(const QString& path, QByteArrayView bytes)
{
    // The new file only replaces the old one once it is complete.
    // Unbuffered, so that a short write is seen here.
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        emit fileMessage(FileErrorMessage(path, errno));
        return false;
    }
    errno = 0;
    if (file.write(bytes.data(), bytes.size()) != bytes.size()) {
        const int error = errno;
        file.cancelWriting();
        file.commit();
        emit fileMessage(error != 0 ? FileErrorMessage(path, error) : Tr(Strings::FailedToSave));
        return false;
    }
    errno = 0;
    if (!file.commit()) {
        emit fileMessage(errno != 0 ? FileErrorMessage(path, errno) : Tr(Strings::FailedToSave));
        return false;
    }
    return true;
}

void CTarvelDoc::SetPathName(const QString& path)
{
    if (path.isEmpty()) {
        m_strPathName.clear();
        return;
    }
    m_strPathName = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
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
           std::filesystem::equivalent(QFile::encodeName(path).toStdString(),
                                       QFile::encodeName(m_strPathName).toStdString(), error);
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
    if (IsOwnFile(path) || HoldsPlayerRecord(path)) {
        emit fileMessage(Tr(Strings::ExportOverPlayerFile).arg(path));
        return false;
    }
    const std::string csv = ScoresCsv(m_scores);
    return WriteNewFile(path, QByteArrayView(csv.data(), static_cast<qsizetype>(csv.size())));
}

QString CTarvelDoc::ExportSuggestion() const
{
    const QString ext = Strings::DocFilterExt;
    const QString name = (m_strTitle.endsWith(ext) ? m_strTitle.chopped(ext.size()) : m_strTitle) +
                         Strings::CsvExt;
    return m_strPathName.isEmpty() ? name : QFileInfo(m_strPathName).dir().filePath(name);
}
