#include "app/CommandLine.h"
#include "app/ContentLocation.h"
#include "screens/Run.h"
#include "app/RecordPlan.h"
#include "content/ContentPath.h"
#include "platform/ProgramFolder.h"
#include "platform/RuntimeError.h"
#include "record/ClassroomSettings.h"
#include "record/RecordOptions.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvora;

// The command line and where the start-up finds the content.
class StartUpTest : public QObject {
    Q_OBJECT
private slots:
    void readsTheCommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("run");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("printed");
        QTest::newRow("no options") << QStringList{} << true << 0 << ""
                                    << "";
        QTest::newRow("content folder") << QStringList{"--content", "/srv/pack"} << true << 0 << "/srv/pack"
                                        << "";
        QTest::newRow("content folder after =") << QStringList{"--content=/srv/pack"} << true << 0 << "/srv/pack"
                                                << "";
        QTest::newRow("version") << QStringList{"--version"} << false << 0 << ""
                                 << "kelvora-trainer " KELVORA_VERSION "\n";
        QTest::newRow("help") << QStringList{"-h"} << false << 0 << ""
                              << "Usage: kelvora-trainer [options]";
        QTest::newRow("unknown option") << QStringList{"--fullscreen"} << false << 2 << ""
                                        << "'fullscreen'";
        QTest::newRow("option without its value") << QStringList{"--content"} << false << 2 << ""
                                                  << "'--content'";
        QTest::newRow("Qt's own options are not taken") << QStringList{"--help-all"} << false << 2 << ""
                                                        << "'help-all'";
        QTest::newRow("a screen number from 1") << QStringList{"--screen", "0"} << false << 2 << ""
                                                << "--screen takes a screen number from 1, not '0'";
        // One argument is a course file, as a file manager passes it; a second is one too many.
        QTest::newRow("a second stray argument") << QStringList{"course.json", "lesson3"} << false << 2 << ""
                                                 << "'lesson3'";
    }
    void readsTheCommandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, run);
        QFETCH(int, status);
        QFETCH(QString, content);
        QFETCH(QString, printed);
        arguments.prepend(QStringLiteral("/opt/somewhere/bin/kelvora-trainer"));
        const CommandLine line = CommandLine::parse(arguments);
        QCOMPARE(line.run, run);
        QCOMPARE(line.options.contentFolder, content);
        if (run)
            return;
        QCOMPARE(line.exitStatus, status);
        const QString text = status == 0 ? line.output : line.error;
        QVERIFY2(text.startsWith(printed) || (status != 0 && text.contains(printed)), qPrintable(text));
        if (status != 0)
            QVERIFY2(!line.error.contains(QLatin1Char('\n')) && line.output.isEmpty(), qPrintable(line.error));
    }

    void theCommandLineAndThenTheSettingsDecideTheRecord_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("user");   // the user's settings file
        QTest::addColumn<QByteArray>("system"); // the system-wide one
        QTest::addColumn<bool>("recorded");
        QTest::addColumn<QString>("mode");
        QTest::newRow("no option and no settings: nothing is written") << QStringList() << QByteArray() << QByteArray()
                                                                      << false << "guided";
        QTest::newRow("a trainee's name") << QStringList{"--trainee", "alice"} << QByteArray() << QByteArray() << true
                                          << "guided";
        QTest::newRow("the check run, which shows its results from the record")
            << QStringList{"--mode", "check"} << QByteArray() << QByteArray() << true << "check";
        QTest::newRow("records on system-wide, the mode from the user's file where the system's leaves it unset")
            << QStringList() << QByteArray("[records]\nmode=check\n") << QByteArray("[records]\nenabled=true\n")
            << true << "check";
        QTest::newRow("a mode set system-wide is not the user's to change")
            << QStringList() << QByteArray("[records]\nmode=check\n") << QByteArray("[records]\nenabled=true\nmode=guided\n")
            << true << "guided";
        QTest::newRow("the command line's mode before the settings'")
            << QStringList{"--mode", "guided"} << QByteArray("[records]\nenabled=true\nmode=check\n") << QByteArray()
            << true << "guided";
        QTest::newRow("records on system-wide stay on, though off in the user's file")
            << QStringList() << QByteArray("[records]\nenabled=false\n") << QByteArray("[records]\nenabled=true\n")
            << true << "guided";
        QTest::newRow("records off in the user's file where the system's says nothing")
            << QStringList() << QByteArray("[records]\nenabled=false\n") << QByteArray("[records]\nmode=guided\n")
            << false << "guided";
    }
    void theCommandLineAndThenTheSettingsDecideTheRecord()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, user);
        QFETCH(QByteArray, system);
        QFETCH(bool, recorded);
        QFETCH(QString, mode);
        QTemporaryDir dir;
        const auto write = [&dir](const char *scope, const QByteArray &text) {
            QDir().mkpath(dir.filePath(QStringLiteral("%1/kelvora").arg(QLatin1String(scope))));
            QFile file(dir.filePath(QStringLiteral("%1/kelvora/trainer.conf").arg(QLatin1String(scope))));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text);
        };
        write("user", user);
        write("system", system);
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("user"))));
        // The first folder holds nothing: every folder of the list is read, not only the first.
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(dir.filePath(QStringLiteral("none")) + QLatin1Char(':') +
                                                     dir.filePath(QStringLiteral("system"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path()));

        const ClassroomSettings settings = ClassroomSettings::read();
        QCOMPARE(settings.problem, QString());
        const RecordPlan plan =
            RecordPlan::make(CommandLine::parse(QStringList{"kelvora-trainer"} + arguments).options, settings);
        QCOMPARE(plan.recorded, recorded);
        QCOMPARE(modeName(plan.mode), mode);
        QCOMPARE(plan.problem, QString());
    }

    // What the settings' syntax would change is read as written; the store's secret may come from a file of its own.
    void settingsAreReadAsTheAdministratorMeantThem_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("folder"); // "~" the home folder
        QTest::addColumn<int>("warnings");
        const QByteArray store = "[store]\nendpoint=http://127.0.0.1:8080/xapi\nusername=trainer\n";
        QTest::newRow("a password in double quotes keeps ; , \\ \" and its spaces")
            << store + "password=\" a;b,c\\\\d\\\"e \"\n" << " a;b,c\\d\"e " << "http://127.0.0.1:8080/xapi" << "" << 0;
        QTest::newRow("a password from a file only its owner and group may read, as written but its line end")
            << store + "passwordFile=DIR/secret\n" << "s3cret; \\x" << "http://127.0.0.1:8080/xapi" << "" << 0;
        QTest::newRow("a password in the endpoint's address is used and kept out of the address")
            << QByteArray("[store]\nendpoint=https://trainer:p%40ss@lrs.example.org/xapi\n") << "p@ss"
            << "https://lrs.example.org/xapi" << "" << 0;
        QTest::newRow("plain http to another host, allowed, is warned of")
            << QByteArray("[store]\nendpoint=http://lrs.example.org/xapi\nusername=u\npassword=p\nallowInsecure=true\n")
            << "p" << "http://lrs.example.org/xapi" << "" << 1;
        QTest::newRow("a records folder in the home folder")
            << QByteArray("[records]\nfolder=~/records\n") << "" << "" << "~/records" << 0;
    }
    void settingsAreReadAsTheAdministratorMeantThem()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QString, password);
        QFETCH(QString, endpoint);
        QFETCH(QString, folder);
        QFETCH(int, warnings);
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath("user/kelvora")));
        QFile secret(dir.filePath("secret"));
        QVERIFY(secret.open(QIODevice::WriteOnly) && secret.write("s3cret; \\x\n") == 11);
        secret.close();
        QVERIFY(secret.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        QFile file(dir.filePath("user/kelvora/trainer.conf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(settings.replace("DIR", dir.path().toUtf8()));
        file.close();
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath("user")));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(dir.filePath("system")));

        const ClassroomSettings read = ClassroomSettings::read();
        QCOMPARE(read.problem, QString());
        QCOMPARE(read.store.password, password);
        QCOMPARE(read.store.endpoint.toString(), endpoint);
        QCOMPARE(read.recordsFolder, QString(folder).replace(QLatin1Char('~'), QDir::homePath()));
        QCOMPARE(read.warnings.size(), warnings);
    }

    void findsTheContent_data()
    {
        QTest::addColumn<QString>("requested");
        QTest::addColumn<QStringList>("holdingStartPicture");
        QTest::addColumn<QString>("contentFolder"); // "" the current directory, as it changes
        QTest::addColumn<QString>("languageFolder");
        QTest::newRow("a runnable folder as current directory") << "" << QStringList{"current", "program"} << ""
                                                                << "program";
        QTest::newRow("started from elsewhere") << "" << QStringList{"program"} << "program"
                                                << "program";
        QTest::newRow("requested folder") << "pack" << QStringList{"current", "pack"} << "pack"
                                          << "pack";
    }
    void findsTheContent()
    {
        QFETCH(QString, requested);
        QFETCH(QStringList, holdingStartPicture);
        QFETCH(QString, contentFolder);
        QFETCH(QString, languageFolder);
        Folders folders(holdingStartPicture);
        const QString found = locateContent(requested.isEmpty() ? QString() : folders.path(requested), folders.path("program"));
        // An empty answer leaves the language files to the executable's folder, the pictures to the current one.
        const Run run(Course{}, {.contentRoot = found, .languageFolder = found.isEmpty() ? folders.path("program") : found});
        QCOMPARE(run.contentRoot(), contentFolder.isEmpty() ? QDir::currentPath() : folders.path(contentFolder));
        QCOMPARE(run.languageFolder(), folders.path(languageFolder));
    }

    void namesEveryFolderItTried()
    {
        Folders folders({});
        try {
            locateContent({}, folders.path("program"));
            QFAIL("no error was raised");
        } catch (const RuntimeError &error) {
            QCOMPARE(error.kind(), RuntimeError::Kind::FileNotFound);
            for (const QString &tried : {folders.path("current"), folders.path("program"), installedDataFolder()})
                QVERIFY2(error.message().contains(tried), qPrintable(error.message()));
            QVERIFY(error.message().contains(QLatin1String("--content")));
        }
    }

private:
    // Candidate folders in a scratch folder, some with a start picture; "current"
    // is the current directory and "program" the language files' folder meanwhile.
    class Folders {
    public:
        explicit Folders(const QStringList &withStartPicture) : m_previous(QDir::currentPath())
        {
            for (const char *name : {"current", "program", "pack"}) {
                QDir(m_dir.path()).mkpath(QStringLiteral("%1/images").arg(QLatin1String(name)));
                if (withStartPicture.contains(QLatin1String(name)))
                    QImage(4, 4, QImage::Format_RGB32).save(path(name) + QStringLiteral("/images/000.jpg"));
            }
            QDir::setCurrent(path("current"));
        }
        ~Folders()
        {
            QDir::setCurrent(m_previous);
        }
        QString path(const QString &name) const { return QDir(m_dir.path()).absoluteFilePath(name); }

    private:
        QTemporaryDir m_dir;
        QString m_previous;
    };
};

QTEST_GUILESS_MAIN(StartUpTest)
#include "test_start_up.moc"
