#pragma once

#include "Rect.h"
#include "RecordView.h"
#include "TarvelDoc.h"

#include <QColor>
#include <QFont>

class GameWindow;

// What the child windows and the record's commands read of the view, and
// the one operation they call. The view fills it in.
class CTarvelViewBase : public RecordView {
public:
    GameWindow* m_pGameWnd = nullptr;
    bool m_bChildrenCreated = false;
    bool m_bShowStats = true;
    bool m_bShowGame = true;
    bool m_bLayoutChanged = false;
    bool m_bHelpMode = false;
    Rect m_rcGame;
    Rect m_rcStats;
    QColor m_crBackground = Qt::white;
    QFont m_fontLarge = CourierFont(24);

    virtual void LeaveHelpMode() = 0;

    bool ChildrenCreated() const override { return m_bChildrenCreated; }

protected:
    ~CTarvelViewBase() = default;

    static QFont CourierFont(int pixelHeight, bool bold = false)
    {
        QFont font(QStringLiteral("Courier"));
        font.setStyleHint(QFont::TypeWriter);
        font.setPixelSize(pixelHeight);
        font.setBold(bold);
        return font;
    }
};

// The record's one view.
inline CTarvelViewBase* TheView()
{
    return g_pDoc ? dynamic_cast<CTarvelViewBase*>(g_pDoc->GetView()) : nullptr;
}
