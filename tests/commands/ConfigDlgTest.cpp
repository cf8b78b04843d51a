/*
 * Works the configuration dialog with mouse and keyboard and checks its layout, what its controls
 * show and what it hands back. The layout cases only construct the dialog and read its widgets.
 * The others give AnswerNextModal a function before they call exec, because exec does not return
 * until the dialog closes; that function types, clicks and closes the dialog by OK or Cancel. What
 * it sees is kept in local variables and compared after exec. The dialog's three public members
 * are both the input, set before it opens, and the output, changed only by an accepted OK.
 */
#include "ConfigDlg.h"
#include "ConfigDlgControls.h"
#include "DialogInput.h"
#include "DialogUnits.h"
#include "ModalAnswer.h"
#include "TestRegistry.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>

namespace {

// Finds a label by its exact text and gives the first match, or null when there is none, which the
// caller has to check.
QLabel* Label(QWidget* dialog, const QString& text)
{
    for (QLabel* l : dialog->findChildren<QLabel*>())
        if (l->text() == text)
            return l;
    return nullptr;
}

// Turns the box over, so a ticked one becomes unticked. The click goes to the middle of the
// indicator, whose place is asked of the style; initFrom gives the style the widget's size and
// layout direction, without which it could not tell at which end the indicator lies.
void ClickBox(QCheckBox* box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, {}, indicator.center());
}

// If the entries are refused, the message box opens and closes inside this call, so its answer
// must be arranged beforehand.
void PressOk(QWidget* dialog)
{
    QTest::mouseClick(Button(dialog, "OK"), Qt::LeftButton);
}

// A dialog opened on a new record's settings.
struct Dialog : CConfigDlg {
    // Known starting values, by which a case can tell what was taken over: cancelTakesNothing
    // types 5 and 9 and must find 0.3 and 1 again.
    Dialog()
    {
        m_dPause = 0.3;
        m_bShowLength = true;
        m_nGamesPerColor = 1;
    }
};

// What a refusal left: its message and icon, whether the dialog stayed
// open, where the focus went and what of it is selected.
struct Refusal {
    QString message;
    // No row expects Question, so a message that never appeared cannot pass for one without an
    // icon.
    QMessageBox::Icon icon = QMessageBox::Question;
    bool stayedOpen = false;
    // Belongs to the dialog; it may be compared for as long as the dialog object exists.
    QWidget* focus = nullptr;
    // Stays empty if the focus is not on a line edit.
    QString selected;
};

// Presses OK on an entry that is to be refused.
Refusal PressOkToBeRefused(QWidget* dialog)
{
    Refusal r;
    // Has to come before the click, which would otherwise wait on a message box that nobody
    // answers.
    AcceptNextMessage(&r.message, &r.icon);
    PressOk(dialog);
    // Read once the message is gone: only then does it show whether the dialog outlived the
    // refusal and where the focus came to rest.
    r.stayedOpen = dialog->isVisible();
    r.focus = dialog->focusWidget();
    if (auto* edit = qobject_cast<QLineEdit*>(r.focus))
        r.selected = edit->selectedText();
    return r;
}

}  // namespace

// Qt Test runs a slot once for each row of its _data partner. Each run builds a dialog of its own,
// so the cases do not depend on their order.
class ConfigDlgTest : public QObject {
    Q_OBJECT

private slots:
    void looksAsLaidOut()
    {
        // Never opened: the sizes and places must already be right after construction.
        CConfigDlg dlg;
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Game configuration"));
        // A QFont reports the family it was asked for, so this holds on a machine without that
        // font too.
        QCOMPARE(dlg.font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(dlg.font().pointSize(), 8);
        // The expected places are in dialog units, turned into pixels by the dialog's own font, so
        // they follow the size that font really has on the machine.
        const DialogUnits du(dlg.font());
        QCOMPARE(dlg.size(), QSize(du.X(317), du.Y(106)));
        // Equal limits mean that the user cannot resize the dialog.
        QCOMPARE(dlg.minimumSize(), dlg.maximumSize());

        QPushButton* ok = Button(&dlg, "OK");
        QPushButton* cancel = Button(&dlg, "Cancel");
        QVERIFY(ok && cancel);
        // The default button is what Return presses from an edit; returnPressesOk relies on it.
        QVERIFY(ok->isDefault());
        QVERIFY(!cancel->isDefault());
        QCOMPARE(ok->geometry(), du.Rect(255, 63, 50, 14));
        QCOMPARE(cancel->geometry(), du.Rect(255, 80, 50, 14));

        QVERIFY(PauseEdit(&dlg) && GamesEdit(&dlg) && ShowLengthBox(&dlg));
        QCOMPARE(PauseEdit(&dlg)->geometry(), du.Rect(165, 18, 34, 14));
        QCOMPARE(GamesEdit(&dlg)->geometry(), du.Rect(165, 67, 39, 12));
        QVERIFY(PauseEdit(&dlg)->hasFrame() && GamesEdit(&dlg)->hasFrame());

        QCheckBox* box = ShowLengthBox(&dlg);
        QCOMPARE(box->text(), QStringLiteral("Show sequence length during game play:    "));
        QCOMPARE(box->geometry(), du.Rect(12, 42, 162, 12));
        QVERIFY(!box->isTristate());

        const struct {
            const char* text;
            QRect rect;
        } labels[] = {
            {"Pause between members of the sequence:", du.Rect(13, 20, 146, 20)},
            {"seconds", du.Rect(204, 20, 39, 11)},
            {"Each color in the statistics graph represents this many games:", du.Rect(13, 64, 133, 18)},
        };
        for (const auto& expected : labels) {
            QLabel* label = Label(&dlg, expected.text);
            QVERIFY2(label, expected.text);
            QCOMPARE(label->geometry(), expected.rect);
            QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
        }
        // Catches a label beyond the three looked up above.
        QCOMPARE(dlg.findChildren<QLabel*>().size(), 3);
    }

    void theCheckBoxTextIsLeftOfTheBox()
    {
        CConfigDlg dlg;
        QCheckBox* box = ShowLengthBox(&dlg);
        QStyleOptionButton option;
        option.initFrom(box);
        const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        const QRect text = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        // The indicator must lie wholly in the right half, with the text starting in the left half
        // and ending before it. Comparing with the middle keeps the check free of a style's exact
        // measures.
        QVERIFY(indicator.left() > box->width() / 2);
        QVERIFY(text.right() < indicator.left());
        QVERIFY(text.left() < box->width() / 2);
    }

    // OK first, then Cancel, the pause, the check box, games per colour.
    void tabOrder()
    {
        Dialog dlg;
        QList<QWidget*> visited;
        AnswerNextModal([&](QWidget* modal) {
            // Tab moves the focus dependably only in an active window.
            QVERIFY(QTest::qWaitForWindowActive(modal));
            // Five controls and six steps: the focus is noted before each Tab, so the first entry
            // is where the dialog opens and the sixth shows that the order comes round to OK
            // again.
            for (int i = 0; i < 6; ++i) {
                visited << modal->focusWidget();
                QTest::keyClick(modal->focusWidget(), Qt::Key_Tab);
            }
            QTest::mouseClick(Button(modal, "Cancel"), Qt::LeftButton);
        });
        dlg.exec();
        const QList<QWidget*> expected{Button(&dlg, "OK"), Button(&dlg, "Cancel"), PauseEdit(&dlg),
                                       ShowLengthBox(&dlg), GamesEdit(&dlg), Button(&dlg, "OK")};
        QCOMPARE(visited, expected);
    }

    void fillsTheControls_data()
    {
        QTest::addColumn<double>("pause");
        QTest::addColumn<bool>("showLength");
        QTest::addColumn<int>("games");
        QTest::addColumn<QString>("pauseText");
        QTest::addColumn<QString>("gamesText");
        QTest::newRow("new record") << 0.3 << true << 1 << "0.3" << "1";
        QTest::newRow("2.01") << 2.01 << false << 50 << "2.01" << "50";
        // A third has no end in decimals; the edit shows fifteen significant digits of it.
        QTest::newRow("fifteen digits") << 1.0 / 3 << true << 7 << "0.333333333333333" << "7";
        // OK would refuse both values, as the ranges are 0.01 to 10 and 1 to 50, but opening the
        // dialog neither checks nor corrects them.
        QTest::newRow("out of range shown as it is") << 20.0 << false << 0 << "20" << "0";
        // The minus sign is shown although it cannot be typed here: the limit to digits applies to
        // typing, not to what the dialog fills in.
        QTest::newRow("negative games shown as they are") << 0.5 << true << -5 << "0.5" << "-5";
    }

    void fillsTheControls()
    {
        QFETCH(double, pause);
        QFETCH(bool, showLength);
        QFETCH(int, games);
        QFETCH(QString, pauseText);
        QFETCH(QString, gamesText);
        CConfigDlg dlg;
        // Set after construction, as the command does: the controls show
        // the members as they are when the dialog opens.
        dlg.m_dPause = pause;
        dlg.m_bShowLength = showLength;
        dlg.m_nGamesPerColor = games;
        QString shownPause, shownGames;
        // Starts as the opposite of the expected value, so the check fails if the box was never
        // read.
        bool ticked = !showLength;
        AnswerNextModal([&](QWidget* modal) {
            shownPause = PauseEdit(modal)->text();
            shownGames = GamesEdit(modal)->text();
            ticked = ShowLengthBox(modal)->isChecked();
            QTest::mouseClick(Button(modal, "Cancel"), Qt::LeftButton);
        });
        QCOMPARE(dlg.exec(), int(QDialog::Rejected));
        QCOMPARE(shownPause, pauseText);
        QCOMPARE(shownGames, gamesText);
        QCOMPARE(ticked, showLength);
    }

    void unchangedValuesAreTakenBack()
    {
        Dialog dlg;
        AnswerNextModal([](QWidget* modal) { PressOk(modal); });
        QCOMPARE(dlg.exec(), int(QDialog::Accepted));
        // The pause has gone to text and back, from 0.3 to "0.3" to 0.3. QCOMPARE allows doubles a
        // tiny relative difference.
        QCOMPARE(dlg.m_dPause, 0.3);
        QVERIFY(dlg.m_bShowLength);
        QCOMPARE(dlg.m_nGamesPerColor, 1);
    }

    void acceptedPauses_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("pause");
        // Both bounds belong to the range.
        QTest::newRow("lower bound") << "0.01" << 0.01;
        QTest::newRow("upper bound") << "10" << 10.0;
        QTest::newRow("no leading digit") << ".5" << 0.5;
        QTest::newRow("2.01") << "2.01" << 2.01;
        QTest::newRow("blanks around") << "  7.5 " << 7.5;
        QTest::newRow("exponent") << "1e-2" << 0.01;
        // Hexadecimal with a binary exponent: 1 times 2 to the power 1 is 2.
        QTest::newRow("hex float") << "0x1p1" << 2.0;
    }

    void acceptedPauses()
    {
        QFETCH(QString, typed);
        QFETCH(double, pause);
        Dialog dlg;
        AnswerNextModal([&](QWidget* modal) {
            Retype(PauseEdit(modal), typed);
            // The box starts ticked, so one click must give false below.
            ClickBox(ShowLengthBox(modal));
            Retype(GamesEdit(modal), "12");
            PressOk(modal);
        });
        QCOMPARE(dlg.exec(), int(QDialog::Accepted));
        QCOMPARE(dlg.m_dPause, pause);
        QVERIFY(!dlg.m_bShowLength);
        QCOMPARE(dlg.m_nGamesPerColor, 12);
    }

    void refusedValues_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("icon");
        const QString number = "Please enter a number.";
        const QString range = "Please enter a number between 0.01 and 10.";
        const QString integer = "Please enter an integer.";
        const QString integerRange = "Please enter an integer between 1 and 50.";
        // Text that is no number is refused without an icon, while a number out of range gets the
        // warning icon.
        const int none = QMessageBox::NoIcon;
        const int exclamation = QMessageBox::Warning;
        QTest::newRow("pause below") << "pause" << "0.009" << range << exclamation;
        QTest::newRow("pause above") << "pause" << "10.5" << range << exclamation;
        QTest::newRow("pause zero") << "pause" << "0" << range << exclamation;
        QTest::newRow("pause negative") << "pause" << "-1" << range << exclamation;
        // Infinity is read as a number and fails the range; nan, further down, is refused as no
        // number at all.
        QTest::newRow("pause infinity") << "pause" << "inf" << range << exclamation;
        QTest::newRow("pause empty") << "pause" << "" << number << none;
        QTest::newRow("pause letters") << "pause" << "abc" << number << none;
        QTest::newRow("pause something after") << "pause" << ".5x" << number << none;
        // Unlike "0", which is a number out of range, ".0" is not taken for a number, although
        // ".5" is accepted.
        QTest::newRow("pause zero without a leading 0") << "pause" << ".0" << number << none;
        QTest::newRow("pause nan") << "pause" << "nan" << number << none;
        // Only the point separates decimals.
        QTest::newRow("pause comma") << "pause" << "0,5" << number << none;
        QTest::newRow("games zero") << "gamesPerColor" << "0" << integerRange << exclamation;
        QTest::newRow("games above") << "gamesPerColor" << "51" << integerRange << exclamation;
        // This is 2 to the power 32, plus 1. Cut to 32 bits it would become 1 and pass, so the
        // range has to be checked on the full value.
        QTest::newRow("games that would wrap to 1") << "gamesPerColor" << "4294967297" << integerRange << exclamation;
        QTest::newRow("games empty") << "gamesPerColor" << "" << integer << none;
    }

    // The refusal keeps the dialog open, on the refused edit with its text
    // selected, and takes nothing over, the other edit's good value and the
    // check box included; a corrected entry then passes with all of them.
    void refusedValues()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(int, icon);
        Dialog dlg;
        Refusal refusal;
        QLineEdit* refused = nullptr;
        // These starting values differ from the ones expected, 0.3, true and 1, so they cannot
        // pass if the function never ran.
        double pauseAfterRefusal = -1;
        bool showLengthAfterRefusal = false;
        int gamesAfterRefusal = -1;
        AnswerNextModal([&](QWidget* modal) {
            // The row's field is the edit's object name.
            refused = modal->findChild<QLineEdit*>(field);
            // Everything is first given a good value that differs from the start, then the edit in
            // question is spoiled. Had the dialog taken over any part before refusing, it would
            // show in the members read below.
            Retype(PauseEdit(modal), "5");
            Retype(GamesEdit(modal), "20");
            ClickBox(ShowLengthBox(modal));
            Retype(refused, typed);
            refusal = PressOkToBeRefused(modal);
            // Read from the dialog object while it is still open, before the corrected entry
            // changes the members.
            pauseAfterRefusal = dlg.m_dPause;
            showLengthAfterRefusal = dlg.m_bShowLength;
            gamesAfterRefusal = dlg.m_nGamesPerColor;
            // The right value for whichever edit was spoiled, so that all rows end with 5 and 20.
            Retype(refused, refused == PauseEdit(modal) ? "5" : "20");
            PressOk(modal);
        });
        QCOMPARE(dlg.exec(), int(QDialog::Accepted));
        QVERIFY(refused);
        QCOMPARE(refusal.message, message);
        QCOMPARE(int(refusal.icon), icon);
        QVERIFY(refusal.stayedOpen);
        QCOMPARE(refusal.focus, refused);
        // The whole entry is selected, so typing replaces it. For the empty rows this compares two
        // empty strings.
        QCOMPARE(refusal.selected, typed);
        QCOMPARE(pauseAfterRefusal, 0.3);
        QVERIFY(showLengthAfterRefusal);
        QCOMPARE(gamesAfterRefusal, 1);
        QCOMPARE(dlg.m_dPause, 5.0);
        QVERIFY(!dlg.m_bShowLength);
        QCOMPARE(dlg.m_nGamesPerColor, 20);
    }

    void acceptedGamesPerColor_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("games");
        QTest::newRow("lower bound") << "1" << 1;
        QTest::newRow("upper bound") << "50" << 50;
        QTest::newRow("leading zeros") << "007" << 7;
    }

    void acceptedGamesPerColor()
    {
        QFETCH(QString, typed);
        QFETCH(int, games);
        Dialog dlg;
        AnswerNextModal([&](QWidget* modal) {
            Retype(GamesEdit(modal), typed);
            PressOk(modal);
        });
        QCOMPARE(dlg.exec(), int(QDialog::Accepted));
        QCOMPARE(dlg.m_nGamesPerColor, games);
        // The fields left alone come back unchanged from an accepted dialog.
        QCOMPARE(dlg.m_dPause, 0.3);
        QVERIFY(dlg.m_bShowLength);
    }

    // The first refusal ends the reading: a bad pause is reported, not the
    // games per colour after it.
    void thePauseIsCheckedFirst()
    {
        Dialog dlg;
        Refusal refusal;
        AnswerNextModal([&](QWidget* modal) {
            Retype(PauseEdit(modal), "abc");
            // Bad as well, but with a different message, so the text shows which of the two was
            // checked first.
            Retype(GamesEdit(modal), "0");
            refusal = PressOkToBeRefused(modal);
            // The refusal left the dialog open, and exec would not return without this.
            QTest::mouseClick(Button(modal, "Cancel"), Qt::LeftButton);
        });
        dlg.exec();
        QCOMPARE(refusal.message, QStringLiteral("Please enter a number."));
        QCOMPARE(refusal.focus, PauseEdit(&dlg));
    }

    void gamesPerColorTakesOnlyDigits_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // Unwanted characters are dropped one by one and the rest is kept: "a-5" leaves 5, and
        // "2.5" becomes 25 rather than 2.
        QTest::newRow("letter and sign") << "a-5" << "5";
        QTest::newRow("mixed") << "1x2 3+" << "123";
        QTest::newRow("point") << "2.5" << "25";
    }

    void gamesPerColorTakesOnlyDigits()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Dialog dlg;
        QString text, pauseText;
        AnswerNextModal([&](QWidget* modal) {
            Retype(GamesEdit(modal), typed);
            // Read before any button is pressed: the filtering happens during typing, not at OK.
            text = GamesEdit(modal)->text();
            // The pause takes any character.
            Retype(PauseEdit(modal), typed);
            pauseText = PauseEdit(modal)->text();
            QTest::mouseClick(Button(modal, "Cancel"), Qt::LeftButton);
        });
        dlg.exec();
        QCOMPARE(text, shown);
        QCOMPARE(pauseText, typed);
    }

    void cancelTakesNothing()
    {
        Dialog dlg;
        AnswerNextModal([](QWidget* modal) {
            Retype(PauseEdit(modal), "5");
            ClickBox(ShowLengthBox(modal));
            Retype(GamesEdit(modal), "9");
            QTest::mouseClick(Button(modal, "Cancel"), Qt::LeftButton);
        });
        // Changed controls alone do nothing; the members keep their values until OK is accepted.
        QCOMPARE(dlg.exec(), int(QDialog::Rejected));
        QCOMPARE(dlg.m_dPause, 0.3);
        QVERIFY(dlg.m_bShowLength);
        QCOMPARE(dlg.m_nGamesPerColor, 1);
    }

    void returnPressesOk()
    {
        Dialog dlg;
        AnswerNextModal([](QWidget* modal) {
            Retype(PauseEdit(modal), "2");
            // Sent to the edit, not to the button: the line edit lets Return through to the
            // dialog, which presses its default button. The typed 2 must be taken just as with a
            // click.
            QTest::keyClick(PauseEdit(modal), Qt::Key_Return);
        });
        QCOMPARE(dlg.exec(), int(QDialog::Accepted));
        QCOMPARE(dlg.m_dPause, 2.0);
    }
};

TARVEL_REGISTER_TEST(ConfigDlgTest);
#include "ConfigDlgTest.moc"
