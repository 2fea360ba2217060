// The real trainer: Ctrl+C and SIGTERM end it at once, also once its sound is
// up, through a clean quit that records the run where one is asked for, with
// the status a shell gives a program ended by that signal; and a record that
// cannot go where it should stops it before any window opens.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>

namespace {
// The sound player names its thread once the audio system has started.
bool soundHasStarted(qint64 pid)
{
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "kelvora-sound")
            return true;
    }
    return false;
}

// The trainer with its data and settings in a folder of the test's, never the machine's.
void prepare(QProcess &trainer, const QTemporaryDir &home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CONFIG_DIRS"),
                       home.filePath(QStringLiteral("none")) + QLatin1Char(':') + home.filePath(QStringLiteral("system")));
    trainer.setProcessEnvironment(environment);
    trainer.setWorkingDirectory(QStringLiteral(KELVORA_DIST_DIR));
}
} // namespace

class TestSignals : public QObject {
    Q_OBJECT

private slots:
    void aSignalEndsTheTrainer_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("times");
        QTest::newRow("SIGINT, as Ctrl+C in the terminal sends it; no record asked for") << SIGINT << QStringList() << 0 << 1;
        QTest::newRow("SIGTERM, as a logout sends it, in a recorded run")
            << SIGTERM << QStringList{"--trainee", "alice"} << 1 << 1;
        QTest::newRow("two SIGTERMs at once, as timeout sends them, in a recorded run")
            << SIGTERM << QStringList{"--trainee", "alice"} << 1 << 2;
    }

    void aSignalEndsTheTrainer()
    {
        QFETCH(int, signal);
        QFETCH(QStringList, arguments);
        QFETCH(int, records);
        QFETCH(int, times);
        QTemporaryDir home;
        QProcess trainer;
        prepare(trainer, home);
        trainer.setProcessChannelMode(QProcess::ForwardedChannels);
        trainer.start(QStringLiteral(KELVORA_DIST_DIR "/kelvora-trainer"), arguments);
        QVERIFY(trainer.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(soundHasStarted(trainer.processId()), 15000);

        for (int i = 0; i < times; ++i)
            QCOMPARE(::kill(pid_t(trainer.processId()), signal), 0);
        QVERIFY2(trainer.waitForFinished(3000), "the trainer went on running");
        QVERIFY2(trainer.exitStatus() == QProcess::NormalExit, qPrintable(QString::number(trainer.exitCode())));
        QCOMPARE(trainer.exitCode(), 128 + signal);
        const QDir written(home.filePath(QStringLiteral("data/kelvora/records")));
        QCOMPARE(written.entryList(QDir::Files | QDir::Hidden).size(), records);
        QVERIFY(!QFileInfo::exists(home.filePath(QStringLiteral("data/kelvora/outbox"))));
    }

    void aRecordThatCannotBeWrittenStopsTheRunBeforeItStarts_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("named"); // in the message; "HOME/" is the test's folder
        QTest::addColumn<QString>("settingsFile"); // where the settings are written, under HOME
        const QString user = QStringLiteral("config/kelvora/trainer.conf");
        QTest::newRow("a FIFO") << QStringList{"--record", "HOME/fifo"} << QByteArray() << "HOME/fifo is not a regular file" << user;
        QTest::newRow("a device, which a root run would replace")
            << QStringList{"--record", "/dev/null"} << QByteArray() << "/dev/null is not a regular file" << user;
        QTest::newRow("a missing folder") << QStringList{"--trainee", "alice", "--record", "HOME/none/run.json"}
                                          << QByteArray() << "the folder HOME/none does not exist" << user;
        QTest::newRow("a settings file asking for an unknown mode")
            << QStringList() << QByteArray("[records]\nmode=exam\n") << "HOME/config/kelvora/trainer.conf: records/mode" << user;
        QTest::newRow("a records folder from the settings that is a file")
            << QStringList() << QByteArray("[records]\nenabled=true\nfolder=HOME/fifo\n") << "HOME/fifo is not a folder" << user;
        // Settings the trainer would misread or that would leave the run silently unrecorded.
        const QByteArray store = "[store]\nendpoint=http://127.0.0.1:9/xapi\nusername=trainer\n";
        QTest::newRow("a FIFO as the user's settings file")
            << QStringList() << QByteArray("FIFO") << "HOME/config/kelvora/trainer.conf: is not a regular file" << user;
        QTest::newRow("a FIFO as the system's settings file, in the second folder of XDG_CONFIG_DIRS")
            << QStringList() << QByteArray("FIFO") << "HOME/system/kelvora/trainer.conf: is not a regular file"
            << "system/kelvora/trainer.conf";
        QTest::newRow("a settings file of garbage")
            << QStringList() << QByteArray("\x89PNG\r\n\x1a\n\x00\x00") << "HOME/config/kelvora/trainer.conf: is not a settings file" << user;
        QTest::newRow("a line that is not key=value")
            << QStringList() << QByteArray("[records]\nenabled true\n") << "trainer.conf: line 2 is neither" << user;
        QTest::newRow("an endpoint without a host")
            << QStringList() << QByteArray("[store]\nendpoint=http:127.0.0.1/xapi\n") << "trainer.conf: store/endpoint" << user;
        QTest::newRow("a records folder relative to wherever the trainer starts")
            << QStringList() << QByteArray("[records]\nenabled=true\nfolder=records\n") << "trainer.conf: records/folder" << user;
        QTest::newRow("a password that the settings' syntax would cut at its semicolon")
            << QStringList() << store + "password=abc;def\n" << "trainer.conf: store/password: a password with" << user;
        QTest::newRow("a password sent in the clear to another host, its address's password never shown")
            << QStringList() << QByteArray("[store]\nendpoint=http://trainer:hunter2@lrs.example.org/xapi\n")
            << "store/endpoint: the store's password would go unencrypted over http:// to lrs.example.org" << user;
        QTest::newRow("a password file every user can read")
            << QStringList() << store + "passwordFile=HOME/secret\n" << "HOME/secret can be read by every user" << user;
        QTest::newRow("a password in the settings where the desktop's secret store is to give it")
            << QStringList() << store + "keyring=true\npassword=abc\n" << "trainer.conf: store/keyring: the password comes from" << user;
    }

    void aRecordThatCannotBeWrittenStopsTheRunBeforeItStarts()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, settings);
        QFETCH(QString, named);
        QFETCH(QString, settingsFile);
        QTemporaryDir home;
        QCOMPARE(::mkfifo(QFile::encodeName(home.filePath(QStringLiteral("fifo"))).constData(), 0600), 0);
        QFile secret(home.filePath(QStringLiteral("secret")));
        QVERIFY(secret.open(QIODevice::WriteOnly) && secret.write("s3cret\n") == 7);
        secret.close();
        QVERIFY(secret.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
        if (!settings.isEmpty()) {
            const QString path = home.filePath(settingsFile);
            QDir().mkpath(QFileInfo(path).absolutePath());
            if (settings == "FIFO") {
                QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            } else {
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(settings.replace("HOME", home.path().toUtf8()));
            }
        }
        arguments.replaceInStrings(QStringLiteral("HOME"), home.path());
        QProcess trainer;
        prepare(trainer, home);
        trainer.start(QStringLiteral(KELVORA_DIST_DIR "/kelvora-trainer"), arguments);
        QVERIFY2(trainer.waitForFinished(5000), "the run started");
        QCOMPARE(trainer.exitCode(), 2);
        const QString message = QString::fromLocal8Bit(trainer.readAllStandardError());
        QVERIFY2(message.contains(QString(named).replace(QStringLiteral("HOME"), home.path())), qPrintable(message));
        QVERIFY2(!message.contains(QLatin1String("hunter2")), qPrintable(message));
        QVERIFY(QFileInfo(QStringLiteral("/dev/null")).exists() && !QFileInfo(QStringLiteral("/dev/null")).isFile());
        QVERIFY(!QFileInfo(home.filePath(QStringLiteral("fifo"))).isFile());
    }
};

QTEST_GUILESS_MAIN(TestSignals)
#include "test_signals.moc"
