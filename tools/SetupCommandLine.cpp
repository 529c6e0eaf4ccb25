#include "SetupCommandLine.h"

SetupCommandLine::SetupCommandLine()
    : m_database("database", tr("The database file to create; its name ends in \".mdb\". Default: Parish.mdb in "
                                "your documents folder."), tr("PATH")),
      m_parishes("parishes", tr("The diocese's parishes, a CSV file of \"ParishID,ParishName\" lines (a header line "
                                "may come first). Default: a sample diocese."), tr("FILE")),
      m_existing("existing", tr("Use a database file made earlier, named by --database, as it is (say, one copied "
                                "from another computer): it is checked, the data source is pointed at it and the "
                                "starting settings are written.")),
      m_force("force", tr("Replace the database file if it exists already.")),
      m_demo("demo", tr("Make a demo installation: the first parish selected, with demo data for the current and "
                        "previous accounting years.")),
      m_parishioners("parishioners",
                     tr("With --demo: the number of parishioners (default %1, at most %2).")
                         .arg(Installation::DemoParishioners)
                         .arg(Installation::MaxDemoParishioners),
                     tr("N")),
      m_years("years",
              tr("With --demo: the number of accounting years, ending with the current one (default %1, at most %2).")
                  .arg(Installation::DemoYears)
                  .arg(Installation::MaxDemoYears),
              tr("N")),
      m_ifMissing("if-missing", tr("Do nothing when the data source exists already.")),
      m_server("server", tr("Keep the books on a shared PostgreSQL server instead of a file: make them, with the "
                            "diocese's parishes, in the empty database URL names (postgresql://user@host:port/database, "
                            "or postgresql:///database?host=/socket/folder), as its administrator; with --existing, "
                            "use books made there earlier (run by their administrator, it also brings their row security up to "
                            "date). The password comes from ~/.pgpass or a service file, "
                            "never from the command line."), tr("URL")),
      m_parishUser("add-parish-user", tr("With --server: give the login NAME (made when missing) the books of the "
                                         "parish --parish names, and no other parish's."), tr("NAME")),
      m_financeUser("add-finance-user", tr("With --server: give the login NAME (made when missing) the books of "
                                           "every parish, for the diocese's finance office."), tr("NAME")),
      m_parish("parish", tr("With --add-parish-user: the parish's ParishID."), tr("ID")),
      m_help(QStringList{"h", "help"}, SetupCommandLine::tr("Show these options.")),
      m_version(QStringList{"v", "version"}, SetupCommandLine::tr("Show the version."))
{
    m_parser.setApplicationDescription(SetupCommandLine::tr(
        "Installs Tithebook for a parish: creates the database file with the diocese's parishes and the\n"
        "expenditure categories (or takes one made earlier), points the data source at it, and writes the\n"
        "starting settings."));
    m_parser.addOptions(
        {m_database, m_parishes, m_existing, m_force, m_demo, m_parishioners, m_years, m_ifMissing, m_server, m_parishUser,
         m_financeUser, m_parish, m_help, m_version});
}

SetupCommandLine::Outcome SetupCommandLine::parse(const QStringList &arguments)
{
    if (!m_parser.parse(arguments)) {
        m_error = m_parser.errorText();
        return Outcome::Refused;
    }
    if (m_parser.isSet(m_help))
        return Outcome::Help;
    if (m_parser.isSet(m_version))
        return Outcome::Version;
    if (!m_parser.positionalArguments().isEmpty()) {
        m_error = tr("Unexpected argument \"%1\".").arg(m_parser.positionalArguments().first());
        return Outcome::Refused;
    }
    if (m_parser.isSet(m_server)) {
        QString problem;
        m_options.server = ServerAddress::fromUrl(m_parser.value(m_server), &problem);
        if (!problem.isEmpty()) {
            m_error = problem;
            return Outcome::Refused;
        }
    }
    if (m_parser.isSet(m_parishUser) || m_parser.isSet(m_financeUser)) {
        if (!m_options.server) {
            m_error = tr("--add-parish-user and --add-finance-user need --server.");
            return Outcome::Refused;
        }
        if (m_parser.isSet(m_parishUser) == m_parser.isSet(m_financeUser) ||
            m_parser.isSet(m_parishUser) != m_parser.isSet(m_parish)) {
            m_error = tr("Add one login at a time: --add-parish-user NAME with --parish ID, or --add-finance-user NAME.");
            return Outcome::Refused;
        }
        const std::optional<int> parish = number(m_parish);
        m_login = ServerLogin{*m_options.server,
                              m_parser.value(m_parser.isSet(m_parishUser) ? m_parishUser : m_financeUser), parish};
        return m_error.isEmpty() ? Outcome::Run : Outcome::Refused;
    }
    m_options.databasePath = m_parser.value(m_database);
    if (m_parser.isSet(m_database) && m_options.databasePath.trimmed().isEmpty()) {
        m_error = tr("--database needs the name of the database file.");
        return Outcome::Refused;
    }
    m_options.parishesFile = m_parser.value(m_parishes);
    m_options.useExisting = m_parser.isSet(m_existing);
    if (m_options.useExisting && !m_parser.isSet(m_database) && !m_options.server) {
        m_error = tr("--existing needs --database with the name of the database file.");
        return Outcome::Refused;
    }
    m_options.force = m_parser.isSet(m_force);
    m_options.demo = m_parser.isSet(m_demo);
    m_options.ifMissing = m_parser.isSet(m_ifMissing);
    m_options.parishioners = number(m_parishioners);
    m_options.years = number(m_years);
    return m_error.isEmpty() ? Outcome::Run : Outcome::Refused;
}

std::optional<int> SetupCommandLine::number(const QCommandLineOption &option)
{
    if (!m_parser.isSet(option))
        return std::nullopt;
    bool ok = false;
    const int n = m_parser.value(option).toInt(&ok);
    if (!ok)
        m_error = tr("--%1 takes a whole number, not \"%2\".").arg(option.names().first(), m_parser.value(option));
    return n;
}
