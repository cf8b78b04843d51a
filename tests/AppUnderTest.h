#pragma once

#include "MainFrame.h"
#include "TarvelApp.h"
#include "TarvelDoc.h"
#include "TarvelView.h"

#include <QAction>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// The whole application as main starts it, for the tests that drive it,
// with a folder of its own for the profile and one for player files.
class AppUnderTest {
protected:
    QTemporaryDir m_config;
    QTemporaryDir m_files;
    std::unique_ptr<CTarvelApp> m_app;

    CMainFrame* Frame() const { return m_app->MainFrame(); }
    CTarvelDoc& Doc() const { return *m_app->Doc(); }
    CTarvelView& View() const { return *Frame()->View(); }
    void Trigger(int id) { Frame()->Action(id)->trigger(); }
    QString File(const QString& name) const { return m_files.filePath(name); }

    bool Start(const QStringList& args = {})
    {
        m_app = std::make_unique<CTarvelApp>();
        return m_app->InitInstance(args);
    }

    QString ProfileFile() const
    {
        return m_config.filePath("Local AppWizard-Generated Applications/Tarvel.conf");
    }
};
