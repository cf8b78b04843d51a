#pragma once

#include "Circles.h"
#include "FileAccess.h"
#include "HistoryCensus.h"

#include <QByteArrayView>
#include <QObject>
#include <QString>

#include <array>
#include <span>
#include <vector>

class CmdUI;
class RecordView;
namespace PlayerFile {
struct Contents;
}

inline constexpr int kHistoryCount = kMaxCircles - kMinCircles + 2;  // the modes, and one more
inline constexpr int kSequenceLength = 200;
inline constexpr int kMaxGamesPerColor = 50;

// The playback timer's period in milliseconds for a pause in seconds,
// truncated: 2.01 s gives 2009 ms.
int PlaybackInterval(double pause);

// Where the mode scroll bar (range 0 to 100) stands for a mode.
int ModeScrollPosition(int mode);

// The player record: settings, the 27 score histories and the game in
// progress, together with the document life around its file.
class CTarvelDoc : public QObject {
    Q_OBJECT

public:
    CTarvelDoc();
    ~CTarvelDoc() override;

    bool m_bInGame = false;
    bool m_bShowLength = true;
    bool m_bGridLines = false;
    bool m_bCurrentMode = false;
    bool m_bGraphScrolls = false;
    double m_dPause = 0.3;
    int m_nCircles = 3;
    int m_nTurnLength = 0;
    int m_nGamesPerColor = 1;
    int m_nTimerId = 0;
    std::array<int, kSequenceLength> m_nSequence{};

    // The score histories, history i of mode i + 2. They change only
    // through the record, which keeps each one's census with it.
    const History& Scores(int history) const { return m_scores[std::size_t(history)]; }
    const std::array<History, kHistoryCount>& AllScores() const { return m_scores; }
    const HistoryCensus& Census(int history) const { return m_census[std::size_t(history)]; }
    void AppendScore(int history, int score);
    void SetScores(int history, History scores);

    void ResetRecord();
    void DeleteContents();
    bool OnNewDocument();
    int MaxScore() const;
    int GamesInMode() const;
    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified) { m_bModified = modified; }

    void RedrawGameWindow();
    void RedrawStatsWindow();
    void SyncModeScrollBar();

    // The player file: storing gives its bytes; loading takes them and
    // fails, taking nothing, on data it cannot read.
    std::vector<unsigned char> Serialize() const;
    bool Serialize(std::span<const unsigned char> data);

    // Document life. File failures are reported through fileMessage.
    bool OnOpenDocument(const QString& path);
    bool OnSaveDocument(const QString& path);
    void SetPathName(const QString& path);
    void SetTitle(const QString& title);
    QString GetPathName() const { return m_strPathName; }
    QString GetTitle() const { return m_strTitle; }

    // File > New: a fresh "Untitled" record.
    void NewRecord();
    // File > Open, a recent file, the command line. The file that already
    // is this record is not read again. After a failed read the record is
    // fresh, as File > New leaves it.
    bool OpenRecord(const QString& path);
    // The name File > Save As offers: the path, or for a record without a
    // file its title cut before the first of space # % ; / \ and followed
    // by the default extension.
    QString SaveAsSuggestion() const;
    // File > Save As once a name is chosen: the record keeps its former
    // path when the save fails.
    bool SaveRecordAs(const QString& path);
    // The first save after a game: the file is the name as typed, in the
    // current working folder, with no extension.
    void SaveUnderPlayerName(const QString& name);
    // File > Export Scores: the scores as CSV. A failed write leaves any
    // earlier file as it was; a player file, this record's own above all,
    // is never written over.
    bool ExportScores(const QString& path);
    // Why the scores may not be written to path: the message, or empty.
    QString ExportRefusal(const QString& path) const;
    // The name Export offers: the title less the player file extension,
    // followed by .csv, in the record's folder if it has one.
    QString ExportSuggestion() const;

    // The record's commands. The game window, its dialogs and the view's
    // help mode they reach through the view.
    void OnGameNew();
    void OnGameAbort();
    void EndGame();
    void RecordResult();
    void OnConfigure();
    void OnStatsAllModes();
    void OnStatsCurrentMode();
    void OnStatsGridLines();
    void OnUpdateStatsAllModes(CmdUI* cmdUI);
    void OnUpdateStatsCurrentMode(CmdUI* cmdUI);
    void OnUpdateStatsGridLines(CmdUI* cmdUI);

    void SetView(RecordView* view) { m_pView = view; }
    RecordView* GetView() const { return m_pView; }

signals:
    // A file failure, to be shown in a warning message box.
    void fileMessage(const QString& text);
    // A full path for the top of the recent-file list.
    void recentFileAdded(const QString& path);
    void titleChanged(const QString& title);

private:
    // A read player file's settings and histories, in place of the record's.
    void TakeContents(PlayerFile::Contents& contents);
    // Whether path names the record's own file, by whatever spelling.
    bool IsOwnFile(const QString& path) const;
    // The file at path as it now stands, and the record's histories, as
    // what this copy last read from it or wrote to it.
    void RememberFile(const QString& path, const FileStamp& stamp);
    // Another copy of the program may have saved into the record's file
    // since: what the file then holds becomes this record, followed by this
    // copy's games since. Histories only grow at their end, so no game
    // played in either copy is lost.
    void AddGamesSavedElsewhere(const QString& path);

    std::array<History, kHistoryCount> m_scores;
    std::array<HistoryCensus, kHistoryCount> m_census;
    QString m_strPathName;
    QString m_strTitle;
    struct {
        QString path;  // absolute; empty for none
        FileStamp stamp;
        std::array<std::size_t, kHistoryCount> scores{};
    } m_onDisk;
    bool m_bModified = false;
    RecordView* m_pView = nullptr;
};

// The one record, from its first fresh start or file read until it is
// destroyed.
extern CTarvelDoc* g_pDoc;
