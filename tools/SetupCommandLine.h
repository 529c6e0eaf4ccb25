#pragma once
#include "install/Installation.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

// The options of tithebook-setup, read into what the installation needs.
class SetupCommandLine {
    Q_DECLARE_TR_FUNCTIONS(SetupCommandLine)
public:
    SetupCommandLine();

    enum class Outcome { Run, Help, Version, Refused };
    // On Refused, error() says what is wrong with the command line.
    Outcome parse(const QStringList &arguments);

    const InstallationOptions &options() const { return m_options; }
    // Set when the run adds a login on the server instead of installing.
    const std::optional<ServerLogin> &login() const { return m_login; }
    QString error() const { return m_error; }
    QString helpText() const { return m_parser.helpText(); }

private:
    std::optional<int> number(const QCommandLineOption &option);

    QCommandLineParser m_parser;
    QCommandLineOption m_database, m_parishes, m_existing, m_force, m_demo, m_parishioners, m_years, m_ifMissing, m_server,
        m_parishUser, m_financeUser, m_parish, m_help, m_version;
    InstallationOptions m_options;
    std::optional<ServerLogin> m_login;
    QString m_error;
};
