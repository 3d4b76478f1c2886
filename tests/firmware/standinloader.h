// The stand-in loader for tests: copies our loader program, executable, into
// "bin" of an application folder under a loader's name, chooses its scenario
// and reads back what it recorded (arguments, standard input, process id).
// Scenarios: "normal", "repower", "prompt-mid", "repower-late", "wrong-first",
// "cut-line", "error", "exit1", "silent", "closein", "crash"; or a script of
// steps (see standinloader_main.cpp).
#ifndef STANDINLOADER_H
#define STANDINLOADER_H

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class StandInLoader
{
public:
    static constexpr const char *kLoader = "XMCLoad_v1.0003.exe";
    static constexpr const char *kImageLoader = "XMCLoad.exe";

    // appFolder: the application folder ("bin" is made in it); empty: a
    // temporary folder of the stand-in's own.
    explicit StandInLoader(const QString &appFolder = QString());
    ~StandInLoader();

    // Copies the program to <appFolder>/bin/<fileName>; false with the reason.
    bool install(const QString &fileName = QLatin1String(kLoader), QString *error = nullptr);
    QString appFolder() const { return m_appFolder; }
    QString programPath() const { return m_programPath; }

    // Set in this process's environment, which the loader inherits; the
    // last call wins. Each also clears what an earlier run recorded.
    void setScenario(const QString &name);
    void setScript(const QString &script);

    // What the last run recorded: its arguments (without the program path),
    // the program path it was started by, its standard input, its process id.
    QStringList recordedArguments() const;
    QString recordedProgram() const;
    QByteArray recordedInput() const;
    qint64 recordedPid() const;
    // The last run's process still exists (is neither ended nor reaped).
    bool isRunning() const;

private:
    void clearRecord();
    QStringList recordedArgv() const;

    QTemporaryDir m_ownFolder;
    QTemporaryDir m_record;
    QString m_appFolder;
    QString m_programPath;
};

#endif // STANDINLOADER_H
