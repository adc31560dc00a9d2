#include "folder_opener.h"

#include <QProcess>

void OpenFolderInFileManager(const QString& folder, QObject* context,
                             std::function<void(const QString& reason)> failed)
{
    // Nobody owns the opener but itself: one still running when the program ends is left to
    // run, not killed with the window that started it.
    auto* opener = new QProcess;
    opener->setProgram(QStringLiteral("xdg-open"));
    opener->setArguments({folder});
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
    QObject::connect(opener, &QProcess::errorOccurred, opener, [opener](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            opener->deleteLater();
    });
    QObject::connect(opener, &QProcess::errorOccurred, context, [opener, failed](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)   // a crash ends it too, and is told below
            failed(QStringLiteral("xdg-open cannot be started: %1").arg(opener->errorString()));
    });
    QObject::connect(opener, &QProcess::finished, context, [opener, failed](int code, QProcess::ExitStatus status) {
        if (status == QProcess::NormalExit && code == 0)
            return;
        // The opener's last words sum up the tries before them.
        const QString said =
            QString::fromLocal8Bit(opener->readAllStandardError()).trimmed().section(QLatin1Char('\n'), -1);
        failed(!said.isEmpty()                    ? said
               : status == QProcess::NormalExit ? QStringLiteral("xdg-open ended with exit code %1").arg(code)
                                                : QStringLiteral("xdg-open crashed"));
    });
    opener->start();
}
