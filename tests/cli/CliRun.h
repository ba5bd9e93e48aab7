#pragma once
// wattmere-cli run as a batch user runs it: its exit code, its output as bytes, JSON Lines or
// text, and its messages; the example analyses and the entries of a complete new analysis.

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

namespace wattmere::testing {

struct CliRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;

    QList<QJsonObject> jsonLines() const {
        QList<QJsonObject> objects;
        for (const QByteArray& line : out.split('\n')) {
            if (!line.isEmpty())
                objects.append(QJsonDocument::fromJson(line).object());
        }
        return objects;
    }
    QJsonObject json() const { return jsonLines().value(0); }
    QString text() const { return QString::fromUtf8(out); }
    QString errors() const { return QString::fromUtf8(err); }
    QStringList errorLines() const { return errors().split(u'\n', Qt::SkipEmptyParts); }
};

inline CliRun runCli(const QStringList& arguments, const QString& folder = QString()) {
    QProcess process;
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(QStringLiteral(WATTMERE_CLI), arguments);
    CliRun run;
    if (!process.waitForFinished(60000))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

inline QString exampleFile(const char* name) {
    return QStringLiteral(WATTMERE_EXAMPLES "/") + QLatin1String(name);
}
inline QString fanExample() {
    return exampleFile("fan-supply.KVX");
}
inline QString pumpExample() {
    return exampleFile("pump-chilled-water.KVX");
}

inline QString dataFile(const char* name) {
    return QStringLiteral(WATTMERE_TEST_DATA "/") + QLatin1String(name);
}

// The entries a user makes on step 2 of a new fan analysis (design head 4 in.wg and 86 %
// efficiency are its defaults).
inline const QStringList fanSystemData = {"--set", "A104=0.12", "--set", "A105=60",
                                          "--set", "A125=60",   "--set", "A109=15000",
                                          "--set", "A122=50"};

// A copy of an example analysis with one line of it replaced, in the folder.
inline QString editedCopy(const QString& source, const QByteArray& line,
                          const QByteArray& replacement, const QString& target) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = in.readAll();
    if (!bytes.contains(line))
        return {};
    bytes.replace(line, replacement);
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        return {};
    return target;
}

} // namespace wattmere::testing
