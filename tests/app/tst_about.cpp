/*
 * Checks the authors' dialog in two ways: opened through the menu's button, and built directly on
 * a bare host widget to read its texts and layout. The modal run blocks the test, so a queued
 * callback records the dialog's state and closes it, and the checks follow once the click has
 * returned. Slots ending in _data fill the table for the slot of the same name, which then runs
 * once per row. Layout checks compare rectangles in the dialog's own coordinates, because the
 * widgets sit in different layouts.
 */
#include "app/about.h"
#include "app/mainwindow.h"
#include "forms/credits.h"

#include "formlookup.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// What the modal dialog looked like while it ran.
struct SeenDialog
{
    // Held as a copy, since the dialog is gone by the time the checks read it.
    QByteArray className;
    QWidget* parent = nullptr;
    bool visible = false;
    bool fullScreen = false;
    bool aboveMenu = false;
    QString title;
};

} // namespace

class AboutTest : public QObject
{
    Q_OBJECT

private slots:
    void opensOverTheMenuAndClosesBackToIt()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Taken before the dialog opens, to show afterwards that the menu kept its place and size.
        const QRect geometry = window.geometry();

        // Stays at its defaults if the callback finds no dialog, so the className comparison then
        // fails.
        SeenDialog seen;
        // The dialog is already visible when exec() starts, so it is not registered as the
        // active modal widget; it is found as the menu's child instead.
        QTimer::singleShot(0, [&seen, &window] {
            auto* dialog = window.findChild<About*>();
            if (!dialog)
                return;
            // Aggregate assignment: the values must stand in the order of SeenDialog's fields. The
            // two neighbouring bools before aboveMenu would swap without a compile error.
            seen = {dialog->metaObject()->className(),
                    dialog->parentWidget(),
                    dialog->isVisible(),
                    dialog->isFullScreen(),
                    dialog->windowHandle()->transientParent() == window.windowHandle(),
                    dialog->windowTitle()};
            // The dialog has to be closed on either branch, otherwise its event loop keeps running
            // and the click below does not return. The button is preferred because it is the way a
            // user leaves.
            if (auto* close = dialog->findChild<QPushButton*>("btn_exit"))
                close->click();
            else
                dialog->close();
        });
        // Blocks until the dialog closes; the zero timer queued above fires inside the dialog's
        // event loop.
        child<QPushButton>(&window, "btn_about")->click();

        QCOMPARE(seen.className, QByteArray("About"));
        QCOMPARE(seen.parent, &window);
        QVERIFY(seen.visible);
        QVERIFY(seen.fullScreen);
        QVERIFY(seen.aboveMenu);
        QCOMPARE(seen.title, QString("Длина свободного пробега"));

        // The dialog must be destroyed, not merely hidden, or each opening would leave another
        // child in the menu.
        QVERIFY(window.findChildren<About*>().isEmpty());
        QVERIFY(window.isVisible());
        QVERIFY(window.isFullScreen());
        QCOMPARE(window.geometry(), geometry);
        QCOMPARE(child<QPushButton>(&window, "btn_about")->text(), QString("Об авторах"));
    }

    void showsItsTexts_data()
    {
        // Names are wrapped in QByteArray in the rows because Qt Test stores a bare literal as a
        // QString, which would not match this column's type.
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("text");

        QTest::newRow("authors heading") << QByteArray("label_6") << "Авторы:";
        QTest::newRow("supervisors heading") << QByteArray("label_8") << "Руководители:";
        QTest::newRow("close") << QByteArray("btn_exit") << "Закрыть";
        // The portrait labels carry a picture, so their text is expected to be empty.
        QTest::newRow("first portrait") << QByteArray("label_16") << QString();
        QTest::newRow("second portrait") << QByteArray("label_7") << QString();
        // The placeholders as a department finds them, before it puts in its own names.
        QTest::newRow("first author") << QByteArray("label_11") << "Фамилия-первая \nИмя Отчество";
        QTest::newRow("second author") << QByteArray("label_12") << "Фамилия-вторая \nИмя Отчество";
        QTest::newRow("first supervisor")
            << QByteArray("label_15") << "Фамилия-третья\nИмя Отчество";
        QTest::newRow("second supervisor")
            << QByteArray("label_14") << "Фамилия-четвёртая\nИмя Отчество";
    }

    void showsItsTexts()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, text);
        // The host is declared before the dialog and so destroyed after it. In the reverse order
        // the host would try to delete a child that lives on the stack.
        QWidget host;
        About about(&host);
        QCOMPARE(about.windowTitle(), QString("Длина свободного пробега"));
        auto* widget = child<QWidget>(&about, name);
        QVERIFY(widget);
        // Read as a property so that one check serves labels and buttons alike.
        QCOMPARE(widget->property("text").toString(), text);
    }

    void namesAreTwoPlainLines_data()
    {
        QTest::addColumn<QString>("name");
        // Tells the check whether a blank must follow the surname, as it does for authors only.
        QTest::addColumn<bool>("author");

        QTest::newRow("first author") << QString(credits::firstAuthor) << true;
        QTest::newRow("second author") << QString(credits::secondAuthor) << true;
        QTest::newRow("first supervisor") << QString(credits::firstSupervisor) << false;
        QTest::newRow("second supervisor") << QString(credits::secondSupervisor) << false;
    }

    // The surname, a line break, then exactly the given name and the patronymic; an author's
    // surname is followed by one blank.
    void namesAreTwoPlainLines()
    {
        QFETCH(QString, name);
        QFETCH(bool, author);

        const QStringList lines = name.split('\n');
        QCOMPARE(lines.size(), 2);
        // For an author "A \nB C" gives the lines "A " and "B C", and chopping one character
        // leaves "A". If the blank were absent this would cut a letter instead, which the next
        // check reports.
        const QString surname = author ? lines[0].chopped(1) : lines[0];
        QCOMPARE(lines[0].endsWith(' '), author);
        QVERIFY(!surname.isEmpty());
        QVERIFY(!surname.contains(' '));
        QCOMPARE(lines[1].split(' ').size(), 2);
        // The count alone is not enough: " B" also splits into two parts, the first of them empty.
        QVERIFY(!lines[1].startsWith(' ') && !lines[1].endsWith(' '));
    }

    void portraitsStayUnscaledAboveTheirNames_data()
    {
        // Two sizes, so that a portrait stretching with the dialog would miss its fixed height in
        // at least one row.
        QTest::addColumn<QSize>("size");
        QTest::newRow("small") << QSize(1000, 760);
        QTest::newRow("large") << QSize(1900, 1060);
    }

    void portraitsStayUnscaledAboveTheirNames()
    {
        QFETCH(QSize, size);
        QWidget host;
        About about(&host);
        // Nothing here calls show(), so the wait succeeds only if the dialog has made itself
        // visible during construction.
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        // Full screen has to be left first for the new size to take effect. The window system may
        // apply it later, hence the retrying comparison.
        about.showNormal();
        about.resize(size);
        QTRY_COMPARE(about.size(), size);

        // Portrait and caption pairs from left to right; the loop relies on this order.
        const std::pair<const char*, const char*> columns[] = {{"label_16", "label_11"},
                                                               {"label_7", "label_12"}};
        // The previous column's portrait, null during the first pass, when there is no neighbour
        // to compare with.
        QRect left;
        for (const auto& [portraitName, nameName] : columns) {
            auto* portrait = child<QLabel>(&about, portraitName);
            auto* name = child<QLabel>(&about, nameName);
            QVERIFY(portrait && name);
            QCOMPARE(portrait->height(), 260);
            // The label may be wider than its picture but not narrower, which would crop it.
            QVERIFY(portrait->width() >= 200);
            QVERIFY(!portrait->hasScaledContents());
            QCOMPARE(portrait->pixmap().size(), QSize(200, 260));

            const QRect picture = geometryIn(&about, portrait);
            const QRect caption = geometryIn(&about, name);
            QVERIFY(caption.top() > picture.bottom());
            // One pixel of slack, because QRect::center() rounds to whole pixels: from x = 0, a
            // width of 200 has its centre at 99 and a width of 201 at 100.
            QVERIFY(qAbs(caption.center().x() - picture.center().x()) <= 1);
            if (!left.isNull()) {
                QCOMPARE(picture.top(), left.top());
                QVERIFY(picture.left() > left.right());
            }
            left = picture;
        }
    }

    void supervisorsAndCloseButtonStandCentred()
    {
        QWidget host;
        About about(&host);
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        auto* grid = child<QWidget>(&about, "widget");
        auto* heading = child<QLabel>(&about, "label_8");
        auto* first = child<QLabel>(&about, "label_15");
        auto* second = child<QLabel>(&about, "label_14");
        auto* close = child<QPushButton>(&about, "btn_exit");
        QVERIFY(grid && heading && first && second && close);

        const int middle = geometryIn(&about, grid).center().x();
        const QRect headingBox = geometryIn(&about, heading);
        QVERIFY(qAbs(headingBox.center().x() - middle) <= 1);
        // The second supervisor's label stands on the left and the first one's on the right.
        const QRect leftName = geometryIn(&about, second);
        const QRect rightName = geometryIn(&about, first);
        QVERIFY(leftName.top() > headingBox.bottom());
        QCOMPARE(rightName.top(), leftName.top());
        QVERIFY(rightName.left() > leftName.right());

        const QRect button = geometryIn(&about, close);
        QVERIFY(button.width() >= 300 && button.height() >= 40);
        QVERIFY(button.top() > geometryIn(&about, grid).bottom());
        QVERIFY(qAbs(button.center().x() - middle) <= 1);
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(AboutTest)
#include "tst_about.moc"
