#include "ModalAnswer.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace {

void WhenModal(std::function<bool(QWidget*)> match, std::function<void(QWidget*)> answer)
{
    auto* poll = new QTimer;
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, [poll, match, answer]() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !match(modal))
            return;
        poll->stop();
        poll->deleteLater();
        answer(modal);
    });
    poll->start();
}

}  // namespace

void AnswerNextModal(std::function<void(QWidget*)> answer)
{
    WhenModal([](QWidget*) { return true; }, std::move(answer));
}

void AcceptNextMessage(QString* text)
{
    WhenModal([](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; },
              [text](QWidget* modal) {
                  auto* box = static_cast<QMessageBox*>(modal);
                  *text = box->icon() == QMessageBox::Warning
                              ? box->text()
                              : QStringLiteral("<not a warning> ") + box->text();
                  box->accept();
              });
}
