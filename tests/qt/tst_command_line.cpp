// The command line read at start: the window on a new setup or on one file, or a usage
// error. (The modes and --help run as a user runs them in the command-mode tests.)
#include "qt/command_line.h"

#include <QtTest>

#include <string>
#include <vector>

class tst_CommandLine : public QObject {
    Q_OBJECT
private slots:
    void window_data();
    void window();
};

void tst_CommandLine::window_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status"); // -1: the window opens
    QTest::addColumn<QString>("file");
    QTest::newRow("nothing") << QStringList{} << -1 << QString();
    QTest::newRow("one file") << QStringList{"setup.xml"} << -1 << QStringLiteral("setup.xml");
    QTest::newRow("a file after --") << QStringList{"--", "--odd.xml"} << -1 << QStringLiteral("--odd.xml");
    QTest::newRow("two files") << QStringList{"a.xml", "b.xml"} << 2 << QString();
    QTest::newRow("output without a mode") << QStringList{"-o", "x.html", "a.xml"} << 2 << QString();
}

void tst_CommandLine::window() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, file);
    std::vector<std::string> words{"ostrel-editor"};
    for (const QString& argument : arguments)
        words.push_back(argument.toStdString());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    start_request request = read_command_line(static_cast<int>(words.size()), argv.data());
    QCOMPARE(request.exit_status.value_or(-1), status);
    QCOMPARE(QString::fromStdString(request.file), file);
}

QTEST_APPLESS_MAIN(tst_CommandLine)
#include "tst_command_line.moc"
