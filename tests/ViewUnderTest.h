#pragma once

#include "TarvelDoc.h"
#include "TarvelView.h"

#include <QTest>

#include <memory>

// A fresh record in its view, shown on screen, for the tests of the view
// and of the two windows in it.
class ViewUnderTest {
protected:
    std::unique_ptr<CTarvelDoc> m_doc;
    std::unique_ptr<CTarvelView> m_view;

    CTarvelDoc& Doc() const { return *m_doc; }
    CTarvelView& View() const { return *m_view; }

    // False when the view never reached the screen.
    bool Start(int width, int height = 700)
    {
        Stop();
        m_doc = std::make_unique<CTarvelDoc>();
        m_view = std::make_unique<CTarvelView>(*m_doc, nullptr);
        m_view->resize(width, height);
        m_view->show();
        if (!QTest::qWaitForWindowExposed(m_view.get()))
            return false;
        m_doc->NewRecord();
        return true;
    }

    // The view first: it refers to the record.
    void Stop()
    {
        m_view.reset();
        m_doc.reset();
    }
};
