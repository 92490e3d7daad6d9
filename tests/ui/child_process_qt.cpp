// runChild for the Windows build of the window tests, on QProcess (CreateProcess, no shell),
// which those tests link anyway; the POSIX one is tests/e2e/child_process.cpp.
#include "tests/e2e/child_process.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace gw::test {

// Arguments and paths are turned into Qt's types, and env is laid over the inherited environment,
// so its entries win over variables of the same name. An empty workdir keeps the caller's
// directory; a stdoutFile takes the output instead of r.out. A program that does not start is a
// test failure, and r goes back unfilled.
ChildResult runChild(const std::filesystem::path& program, const std::vector<std::string>& args,
                     const std::map<std::string, std::string>& env,
                     const std::filesystem::path& workdir,
                     const std::filesystem::path& stdoutFile) {
    QProcess p;
    QStringList list;
    for (const std::string& a : args) {
        list << QString::fromStdString(a);
    }
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (const auto& [k, v] : env) {
        e.insert(QString::fromStdString(k), QString::fromStdString(v));
    }
    p.setProcessEnvironment(e);
    if (!workdir.empty()) {
        p.setWorkingDirectory(QString::fromStdWString(workdir.wstring()));
    }
    if (!stdoutFile.empty()) {
        p.setStandardOutputFile(QString::fromStdWString(stdoutFile.wstring()));
    }
    ChildResult r;
    p.start(QString::fromStdWString(program.wstring()), list);
    if (!p.waitForStarted(-1)) {
        ADD_FAILURE() << "could not start " << program.string() << ": "
                      << p.errorString().toStdString();
        return r;
    }
    // QProcess reads both pipes while it waits, so a child that writes much does not stall.
    p.waitForFinished(-1);
    r.out = p.readAllStandardOutput().toStdString();
    r.err = p.readAllStandardError().toStdString();
    // A child that crashed has no exit code worth reading, so it reports -1.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return r;
}

} // namespace gw::test
