/*
 * Checks the menu window: its full-screen state, emblems, fonts, texts and button column, and what
 * its theory and exit buttons do. Most tests build a fresh window through showMenu() and look
 * widgets up by object name. The theory tests also change state that belongs to the process,
 * namely the current directory, the handler for file URLs and PATH, and put it back before their
 * checks, since a failing check returns from the slot at once. The exit test runs the real event
 * loop under a time limit.
 */
#include "app/mainwindow.h"

#include "formlookup.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {

// Gives the caller a menu of its own, destroyed when the test ends. An unexposed window only
// warns, because QVERIFY contains a plain return and so cannot stand in a function that returns a
// value.
std::unique_ptr<MainWindow> showMenu()
{
    auto window = std::make_unique<MainWindow>();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qWarning("the menu window was not exposed");
    return window;
}

} // namespace

// A phys.pdf beside the test executable for as long as the object lives, where there is none.
class DocumentBesideExecutable
{
public:
    DocumentBesideExecutable()
        : file(
              QFileInfo(QCoreApplication::applicationFilePath()).absoluteDir().filePath("phys.pdf"))
    {
        // A document that is already there is left alone, and made stays false so that the
        // destructor does not delete it.
        if (QFile::exists(file))
            return;
        QFile pdf(file);
        // Creates an empty file, closed when pdf goes out of scope. That is enough, as the tests
        // need the path to exist and read no content.
        made = pdf.open(QIODevice::WriteOnly);
    }
    ~DocumentBesideExecutable()
    {
        if (made)
            QFile::remove(file);
    }

private:
    QString file;
    bool made = false;
};

// The recording slot is public for two reasons: Qt Test runs only private slots as tests, and
// QDesktopServices calls its handler by name through the meta-object, which requires a slot or
// invokable method.
class MainWindowTest : public QObject
{
    Q_OBJECT

public slots:
    // Stands in for the desktop's document viewer.
    void recordUrl(const QUrl& url) { requestedUrls.append(url); }

private slots:
    void showsFullScreenWithTitle()
    {
        const auto window = showMenu();
        QVERIFY(window->isFullScreen());
        // The widget's flag and the state of its native window are separate, so both are checked.
        QCOMPARE(window->windowHandle()->windowState(), Qt::WindowFullScreen);
        QCOMPARE(window->windowTitle(), QString("Длина свободного пробега"));
        // The attribute is set when a widget is given an icon of its own; here the window must
        // have none.
        QVERIFY(!window->testAttribute(Qt::WA_SetWindowIcon));
    }

    void emblemsShowTheirImages_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("left") << QByteArray("label");
        QTest::newRow("right") << QByteArray("label_2");
    }

    void emblemsShowTheirImages()
    {
        QFETCH(QByteArray, name);
        const auto window = showMenu();
        auto* emblem = child<QLabel>(window.get(), name);
        QVERIFY(emblem);
        // Compares the pixmap's own size, so an image that failed to load, with size 0 by 0, is
        // caught.
        QCOMPARE(emblem->pixmap().size(), QSize(200, 200));
        QVERIFY(emblem->text().isEmpty());
    }

    void buttonsStandInOneCentredColumn_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("narrow") << 960;
        QTest::newRow("wide") << 1900;
    }

    void buttonsStandInOneCentredColumn()
    {
        QFETCH(int, width);
        const auto window = showMenu();
        // A full-screen window would not take the width asked for. The retry below allows for a
        // window system that resizes later.
        window->showNormal();
        window->resize(width, 700);
        QTRY_COMPARE(window->width(), width);

        // From top to bottom, as the loop expects them.
        const char* const order[] = {"btn_demonstration", "btn_theory", "btn_about", "btn_exit"};
        auto* heading = child<QLabel>(window.get(), "label_6");
        QVERIFY(heading);
        // The heading's centre is the reference for the column, so the check holds at both widths.
        const int middle = geometryIn(window.get(), heading).center().x();
        // The previous button's rectangle; it is null for the first button, which has nothing
        // above it.
        QRect above;
        for (const char* name : order) {
            auto* button = child<QPushButton>(window.get(), name);
            QVERIFY(button);
            const QRect box = geometryIn(window.get(), button);
            // QVERIFY2 carries the button's name into the failure message, which would otherwise
            // not tell which pass of the loop failed.
            QVERIFY2(box.width() >= 300 && box.height() >= 40, name);
            QVERIFY2(qAbs(box.center().x() - middle) <= 1, name);
            if (!above.isNull()) {
                QVERIFY2(box.top() > above.bottom(), name);
                // Equal left edges and widths make a straight column even though the centres are
                // allowed a pixel of slack.
                QCOMPARE(box.left(), above.left());
                QCOMPARE(box.width(), above.width());
            }
            above = box;
        }
    }

    void widgetHasItsFont_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<bool>("bold");

        QTest::newRow("first institution") << QByteArray("label_4") << 16 << false;
        QTest::newRow("university") << QByteArray("label_3") << 21 << true;
        QTest::newRow("course") << QByteArray("label_6") << 18 << false;
        QTest::newRow("subject") << QByteArray("label_7") << 18 << false;
        QTest::newRow("task") << QByteArray("label_8") << 22 << false;
        QTest::newRow("demonstration") << QByteArray("btn_demonstration") << 17 << false;
        QTest::newRow("theory") << QByteArray("btn_theory") << 17 << false;
        QTest::newRow("about") << QByteArray("btn_about") << 17 << false;
        QTest::newRow("exit, one point larger") << QByteArray("btn_exit") << 18 << false;
        QTest::newRow("year") << QByteArray("label_9") << 19 << false;
        QTest::newRow("second institution") << QByteArray("label_5") << 16 << false;
    }

    void widgetHasItsFont()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, pointSize);
        QFETCH(bool, bold);
        const auto window = showMenu();
        auto* widget = child<QWidget>(window.get(), name);
        QVERIFY(widget);
        // pointSize() is -1 for a font set in pixels, so such a font fails here too.
        QCOMPARE(widget->font().pointSize(), pointSize);
        QCOMPARE(widget->font().bold(), bold);
    }

    void widgetShowsItsText_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("text");

        // The literals in the second column are stored as QString, while the names need an
        // explicit QByteArray to match theirs.
        QTest::newRow("course") << QByteArray("label_6")
                                << "Компьютерная демонстрация по курсу лекций";
        QTest::newRow("subject") << QByteArray("label_7") << "Статистическая физика";
        QTest::newRow("task") << QByteArray("label_8")
                              << "Вычисление длины свободного пробега молекулы";
        QTest::newRow("demonstration") << QByteArray("btn_demonstration") << "Демонстрация";
        QTest::newRow("theory") << QByteArray("btn_theory") << "Теоретические основы";
        QTest::newRow("about") << QByteArray("btn_about") << "Об авторах";
        QTest::newRow("exit") << QByteArray("btn_exit") << "Выход";
        QTest::newRow("year") << QByteArray("label_9") << "2011";
    }

    void widgetShowsItsText()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, text);
        const auto window = showMenu();
        auto* widget = child<QWidget>(window.get(), name);
        QVERIFY(widget);
        QCOMPARE(widget->property("text").toString(), text);
    }

    // The names may be replaced, so only their form is checked here and not their wording.
    void institutionNamesArePlainSingleLines_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("first institution") << QByteArray("label_4");
        QTest::newRow("university") << QByteArray("label_3");
        QTest::newRow("second institution") << QByteArray("label_5");
    }

    void institutionNamesArePlainSingleLines()
    {
        QFETCH(QByteArray, name);
        const auto window = showMenu();
        auto* label = child<QLabel>(window.get(), name);
        QVERIFY(label);
        QVERIFY(!label->text().trimmed().isEmpty());
        QVERIFY(!label->text().contains('\n'));
        // QLabel by default detects markup and renders it as rich text; a name without this
        // character stays plain.
        QVERIFY(!label->text().contains('<'));
    }

    void theoryAsksForTheDocumentBesideTheExecutable()
    {
        const auto window = showMenu();
        // Must outlive the click, so that the document exists when the button looks for it.
        const DocumentBesideExecutable document;
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        // A file of the same name in the directory about to become current. A path resolved
        // against the current directory would lead to this one, and the last comparison would
        // fail.
        QFile decoy(elsewhere.filePath("phys.pdf"));
        QVERIFY(decoy.open(QIODevice::WriteOnly));
        decoy.close();
        const QString startDirectory = QDir::currentPath();
        QVERIFY(QDir::setCurrent(elsewhere.path()));

        // The list belongs to the test object and outlives a single test, so older entries would
        // spoil the count.
        requestedUrls.clear();
        // Sends file URLs to recordUrl, so no viewer starts during the test.
        QDesktopServices::setUrlHandler("file", this, "recordUrl");
        child<QPushButton>(window.get(), "btn_theory")->click();
        QDesktopServices::unsetUrlHandler("file");
        // Restored before the checks, and before elsewhere removes its directory on leaving the
        // scope.
        QDir::setCurrent(startDirectory);

        const QString besideExecutable =
            QFileInfo(QCoreApplication::applicationFilePath()).absoluteDir().filePath("phys.pdf");
        QCOMPARE(requestedUrls.size(), 1);
        QVERIFY(requestedUrls.first().isLocalFile());
        QCOMPARE(requestedUrls.first(), QUrl::fromLocalFile(besideExecutable));
    }

    // Where the document is missing, or no viewer opens it, a message names the file.
    void theoryThatCannotOpenSaysSo_data()
    {
        QTest::addColumn<bool>("documentThere");
        QTest::newRow("no document") << false;
        QTest::newRow("no viewer") << true;
    }

    void theoryThatCannotOpenSaysSo()
    {
        QFETCH(bool, documentThere);
        const QString besideExecutable =
            QFileInfo(QCoreApplication::applicationFilePath()).absoluteDir().filePath("phys.pdf");
        // A pointer, because only one of the rows needs the file, yet it has to last until the end
        // of the test.
        std::unique_ptr<DocumentBesideExecutable> document;
        if (documentThere)
            document = std::make_unique<DocumentBesideExecutable>();
        else if (QFile::exists(besideExecutable))
            QSKIP("a phys.pdf lies beside the test executable");
        // Neither xdg-open nor any other opener can be found.
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", "/nonexistent");
        const auto window = showMenu();
        const QRect geometry = window->geometry();

        child<QPushButton>(window.get(), "btn_theory")->click();
        // Put back straight after the click, so that a failing check below cannot leave later
        // tests with the false PATH.
        qputenv("PATH", path);

        // The click has already returned, so the message must be one that does not block its
        // caller; it is found as the window's child by object name.
        auto* message = window->findChild<QMessageBox*>("theory_message");
        QVERIFY(message);
        QTRY_VERIFY(message->isVisible());
        // The path is compared with the platform's separators, for instance backslashes on
        // Windows.
        QVERIFY2(message->text().contains(QDir::toNativeSeparators(besideExecutable)),
                 qPrintable(message->text()));
        QVERIFY(window->isFullScreen());
        QCOMPARE(window->geometry(), geometry);
        message->accept();
        // Deletion may wait for the event loop, which the retry keeps running; a closed message
        // must not stay behind as a child.
        QTRY_VERIFY(!window->findChild<QMessageBox*>("theory_message"));
    }

    void exitEndsTheEventLoopWithZero()
    {
        const auto window = showMenu();
        auto* exit = child<QPushButton>(window.get(), "btn_exit");
        QVERIFY(exit);
        // Queued now and delivered once exec() below is running, since quitting before the loop
        // starts would have no effect on it.
        QTimer::singleShot(0, exit, &QPushButton::click);
        QTimer guard;
        guard.setSingleShot(true);
        // If the button fails to end the loop, this ends it after 10000 ms with code 1, so the
        // comparison with 0 fails instead of the test hanging.
        connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        guard.start(10000);

        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!window->isVisible());
    }

private:
    QList<QUrl> requestedUrls;
};

// Provides main() with a QApplication; the exit test depends on its event loop not running until
// the test itself calls exec().
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
