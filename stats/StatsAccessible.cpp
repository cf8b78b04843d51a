#include "StatsAccessible.h"

#include "GraphText.h"
#include "StatsWindow.h"
#include "TarvelDoc.h"

#include <QAccessibleWidget>

namespace {

class StatsWindowAccessible : public QAccessibleWidget {
public:
    explicit StatsWindowAccessible(StatsWindow* window)
        : QAccessibleWidget(window, QAccessible::Chart, window->windowTitle())
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return g_pDoc ? GraphText(*g_pDoc) : QString();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* StatsAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("StatsWindow") && object && object->isWidgetType())
        return new StatsWindowAccessible(static_cast<StatsWindow*>(object));
    return nullptr;
}

}  // namespace

void InstallStatsAccessibility()
{
    QAccessible::installFactory(StatsAccessibleFactory);
}

void NotifyGraphText(StatsWindow* window)
{
    if (!QAccessible::isActive() || !g_pDoc)
        return;
    QString text = GraphText(*g_pDoc);
    if (text == window->m_strGraphText)
        return;
    window->m_strGraphText = std::move(text);
    QAccessibleEvent event(window, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}
