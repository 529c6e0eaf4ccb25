#include "install/DemoData.h"
#include "data/DateCodec.h"
#include "data/Money.h"
#include "data/Dialect.h"
#include "data/Sql.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QRandomGenerator>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <span>
#include <vector>

namespace {

// Empty texts are stored as '' rather than NULL, as the screens store them.
QString text(const char *utf8)
{
    const QString t = QString::fromUtf8(utf8);
    return t.isEmpty() ? QStringLiteral("") : t;
}

// ---------------------------------------------------------------- names and places

struct Surname {
    const char *male;
    const char *female;
};

const std::array MaleNames = {"Seán", "Pádraig", "Séamus", "Ciarán", "Eoin", "Colm", "Dónal", "Tomás",
                              "Micheál", "Éamonn", "Liam", "Declan", "Patrick", "John", "Michael", "James",
                              "Thomas", "Joseph", "Noel", "Brendan", "Cathal", "Diarmuid", "Fearghal",
                              "Ruairí", "Darragh", "Oisín", "Cormac", "Kevin", "Martin", "Gerard"};
const std::array FemaleNames = {"Áine", "Máire", "Siobhán", "Niamh", "Caoimhe", "Aoife", "Orla", "Deirdre",
                                "Gráinne", "Sinéad", "Nóirín", "Róisín", "Bríd", "Mary", "Margaret",
                                "Catherine", "Bridget", "Kathleen", "Eileen", "Nora", "Fionnuala", "Clíona",
                                "Méabh", "Úna", "Eibhlín", "Síle", "Ann", "Teresa", "Helen", "Joan"};
const std::array<Surname, 38> Surnames = {{
    {"O'Connor", "O'Connor"}, {"O'Brien", "O'Brien"}, {"O'Sullivan", "O'Sullivan"}, {"Murphy", "Murphy"},
    {"Kelly", "Kelly"}, {"Walsh", "Walsh"}, {"Byrne", "Byrne"}, {"Ryan", "Ryan"}, {"Doyle", "Doyle"},
    {"Kennedy", "Kennedy"}, {"Lynch", "Lynch"}, {"Fitzgerald", "Fitzgerald"}, {"Nolan", "Nolan"},
    {"Gallagher", "Gallagher"}, {"Quinn", "Quinn"}, {"Daly", "Daly"}, {"McCarthy", "McCarthy"},
    {"O'Neill", "O'Neill"}, {"Kavanagh", "Kavanagh"}, {"Brennan", "Brennan"}, {"Power", "Power"},
    {"Furlong", "Furlong"}, {"Roche", "Roche"}, {"Sinnott", "Sinnott"}, {"Redmond", "Redmond"},
    {"Whelan", "Whelan"}, {"Dunne", "Dunne"}, {"D'Arcy", "D'Arcy"},
    {"Ó Briain", "Ní Bhriain"}, {"Ó Súilleabháin", "Ní Shúilleabháin"}, {"Mac Cárthaigh", "Nic Cárthaigh"},
    {"Ó Ceallaigh", "Ní Cheallaigh"}, {"Ó Néill", "Ní Néill"}, {"Ó Dónaill", "Ní Dhónaill"},
    {"Ó Murchú", "Ní Mhurchú"}, {"Breathnach", "Breathnach"}, {"de Búrca", "de Búrca"},
    {"Mac Giolla Phádraig", "Nic Giolla Phádraig"},
}};

struct RegionPlan {
    const char *name;
    const char *locality;
    const char *notes;
};

const std::array<RegionPlan, 6> Regions = {{
    {"Kilmore Village", "Kilmore", "Envelope boxes handed out after the Saturday evening Mass"},
    {"Ballinacurra Road", "Ballinacurra", ""},
    {"Cnoc na Gréine", "Cnoc na Gréine", "Delivered by Bríd Walsh"},
    {"Church Lane", "Kilmore", ""},
    {"Glenmore", "Glenmore", "Outlying townlands; envelopes by post"},
    {"Rathnure", "Rathnure", ""},
}};

const std::array Streets = {"Main Street", "Church Road", "Chapel Lane", "Bóthar na Trá", "Mill Road",
                            "The Square", "Green Road", "Páirc an Rí", "Ashgrove", "Cherry Orchard",
                            "Sráid an Droichid", "Station Road", "Forge Hill", "St. Brigid's Terrace"};
const std::array HouseNames = {"Rose Cottage", "Teach na Coille", "The Old Forge", "Lios na Sí", "Ard Mhuire",
                               "Hillview", "Cois Abhann", "The Glebe", "Fuchsia Lodge", "Sunnybank"};
const char *const County = "Co. Wexford";
const std::array LeavingNotes = {"Moved to Dublin", "Deceased", "Moved away", "Moved to Cork",
                                 "Now in the nursing home in Enniscorthy"};
const std::array HouseholdNotes = {"Envelopes by post", "Prefers a statement every year",
                                   "Gives through the standing order as well", "Call before delivering envelopes"};

// ---------------------------------------------------------------- giving

// How often a household gives: on a Sunday, to the dues, to monthly and to single collections.
struct Habit {
    double weekly, dues, monthly, once;
    int percent; // share of households
};

const std::array<Habit, 5> Habits = {{
    {0.88, 0.85, 0.60, 0.35, 45},
    {0.55, 0.75, 0.45, 0.25, 20},
    {0.22, 0.60, 0.30, 0.15, 15},
    {0.07, 0.40, 0.10, 0.08, 12},
    {0.00, 0.00, 0.00, 0.00, 8},
}};

enum class Kind { Weekly, Dues, Monthly, Once };

double chance(const Habit &h, Kind k)
{
    switch (k) {
    case Kind::Weekly: return h.weekly;
    case Kind::Dues: return h.dues;
    case Kind::Monthly: return h.monthly;
    case Kind::Once: return h.once;
    }
    return 0;
}

const std::array WeeklyGifts = {2.0, 2.5, 3.0, 3.0, 5.0, 5.0, 5.0, 5.0, 7.5, 10.0, 10.0, 10.0, 15.0, 20.0, 50.0};
const std::array MonthlyGifts = {5.0, 10.0, 10.0, 20.0, 25.0, 50.0};
const std::array ChristmasGifts = {20.0, 30.0, 40.0, 50.0, 50.0, 100.0, 150.0, 200.0, 300.0};
const std::array EasterGifts = {10.0, 20.0, 20.0, 30.0, 50.0, 100.0};
const std::array CharityGifts = {5.0, 10.0, 10.0, 20.0, 50.0};
const std::array AdjustmentAmounts = {-20.0, -10.0, -5.5, 12.0, 15.0, 25.0};

// ---------------------------------------------------------------- calendar

QDate easterSunday(int year)
{
    const int a = year % 19, b = year / 100, c = year % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31, day = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(year, month, day);
}

QDate firstSundayFrom(const QDate &day) { return day.addDays((7 - day.dayOfWeek()) % 7); }

QList<QDate> sundays(int year)
{
    QList<QDate> out;
    for (QDate d = firstSundayFrom(QDate(year, 1, 1)); d.year() == year; d = d.addDays(7))
        out << d;
    return out;
}

QList<QDate> firstSundaysOfMonths(int year)
{
    QList<QDate> out;
    for (int m = 1; m <= 12; ++m)
        out << firstSundayFrom(QDate(year, m, 1));
    return out;
}

QList<QDate> easterDuesSundays(int year) { return {easterSunday(year).addDays(-7), easterSunday(year)}; }

QList<QDate> decemberSundays(int year)
{
    QList<QDate> out;
    for (QDate d = firstSundayFrom(QDate(year, 12, 1)); d.day() < 25; d = d.addDays(7))
        out << d;
    return out;
}

QList<QDate> easterOnly(int year) { return {easterSunday(year)}; }
QList<QDate> nearStsPeterAndPaul(int year) { return {firstSundayFrom(QDate(year, 6, 26))}; }
QList<QDate> springAndAutumn(int year)
{
    return {firstSundayFrom(QDate(year, 4, 15)), firstSundayFrom(QDate(year, 10, 15))};
}

// ---------------------------------------------------------------- accounts and funds

enum Acc { Current, Deposit, Building, OldHall, DiocesanCentral, DiocesanCharities, AccountCount };

struct AccountPlan {
    const char *name;
    const char *notes;
    bool parishMaintained;
    bool active;
};

const std::array<AccountPlan, AccountCount> AccountPlans = {{
    {"Parish Current Account", "Day-to-day account; the Sunday collections are lodged every Monday.", true, true},
    {"Parish Deposit Account", "Reserve, topped up from the current account every quarter.", true, true},
    {"Building Fund Account", "Monthly building fund envelopes; pays for the roof and repairs.", true, true},
    {"Old Parish Hall Account", "Closed when the hall was sold.", true, false},
    {"Diocesan Central Account", "Clergy support, sent on to the diocese.", false, true},
    {"Diocesan Charities Account", "Lenten charity and Peter's Pence, sent on to the diocese.", false, true},
}};

struct FundPlan {
    const char *name;
    const char *subName;
    Acc account;
    bool showOnRpt;
    bool aggrOnRpt;
    Kind kind;
    bool oncePerYear;               // one envelope over all its Sundays, or one each Sunday
    QList<QDate> (*dates)(int year);
    bool hasCollectionDate;
    double loosePerHousehold;       // the plate collection on each of its Sundays
    std::span<const double> gifts;  // amounts of envelopes other than the weekly ones
};

const std::array<FundPlan, 7> FundPlans = {{
    {"Weekly Offertory", "Sunday and holy day envelopes", Current, true, false, Kind::Weekly, false, sundays, true,
     1.0, {}},
    {"Easter Dues", "Envelopes on Palm Sunday and Easter Sunday", Current, true, false, Kind::Dues, true,
     easterDuesSundays, true, 0, EasterGifts},
    {"Christmas Dues", "Envelopes in the weeks before Christmas", Current, true, true, Kind::Dues, true,
     decemberSundays, true, 0, ChristmasGifts},
    {"Building Fund", "First Sunday of the month", Building, true, true, Kind::Monthly, false,
     firstSundaysOfMonths, false, 0, MonthlyGifts},
    {"Clergy Support", "Diocesan collection, spring and autumn", DiocesanCentral, true, false, Kind::Once, false,
     springAndAutumn, true, 0.5, CharityGifts},
    {"Lenten Charity Collection", "Collected for a charity overseas; the parish is only the agent",
     DiocesanCharities, false, false, Kind::Once, true, easterOnly, true, 1.5, CharityGifts},
    {"Peter's Pence", "", DiocesanCharities, false, false, Kind::Once, true, nearStsPeterAndPaul, true, 0.6,
     CharityGifts},
}};
constexpr int Offertory = 0;
constexpr int ChristmasDues = 2;
constexpr int BuildingFund = 3;
constexpr int PetersPence = 6;

// ---------------------------------------------------------------- account transactions

enum class Pay { Credit, Cheque, DirectDebit, Transfer };

struct Recurring {
    Acc account;
    Pay pay;
    const char *payee;
    const char *notes;
    const char *category;
    QList<int> months;
    int day;
    double low, high;
    Acc to; // a transfer between the parish's own accounts credits this one; AccountCount for none
};

const QList<int> EveryMonth = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
const QList<int> Quarterly = {1, 4, 7, 10};

const QList<Recurring> &recurring()
{
    static const QList<Recurring> items = {
        {Current, Pay::Cheque, "Bríd Walsh", "Sacristan, monthly", "Salaries and Wages", EveryMonth, 28, 450, 480,
         AccountCount},
        {Current, Pay::Cheque, "Colm Ó Murchú", "Organist, monthly", "Salaries and Wages", EveryMonth, 28, 200, 200,
         AccountCount},
        {Current, Pay::Cheque, "Kilmore Fuels", "Heating oil", "Heating", {1, 2, 3, 10, 11, 12}, 10, 600, 1200,
         AccountCount},
        {Current, Pay::DirectDebit, "Southeast Power", "Electricity", "Lighting", {2, 4, 6, 8, 10, 12}, 15, 180, 420,
         AccountCount},
        {Current, Pay::DirectDebit, "Kilmore Telecom", "Telephone and broadband", "Telephone", EveryMonth, 3, 45, 60,
         AccountCount},
        {Current, Pay::DirectDebit, "Parish Insurance Services", "Church and grounds cover", "Insurance", Quarterly, 1,
         850, 900, AccountCount},
        {Current, Pay::DirectDebit, "Bank charges", "", "Bank Charges", {3, 6, 9, 12}, 25, 12, 30, AccountCount},
        {Current, Pay::DirectDebit, "County Council", "Water and refuse", "Water and Refuse", {1, 7}, 12, 80, 120,
         AccountCount},
        {Current, Pay::Cheque, "Church Supplies Ltd", "Altar breads, candles, wine", "Altar Supplies", Quarterly, 18, 90,
         250, AccountCount},
        {Current, Pay::Cheque, "Ó Murchú Hardware", "Small repairs", "Repairs and Maintenance", {3, 6, 9}, 8, 40, 300,
         AccountCount},
        {Current, Pay::Cheque, "Sparkle Cleaning Services", "Church cleaning", "Cleaning", Quarterly, 20, 240, 260,
         AccountCount},
        {Current, Pay::Cheque, "Wexford Print House", "Envelope boxes for next year", "Printing", {11}, 5, 350, 420,
         AccountCount},
        {Current, Pay::Cheque, "Wexford Print House", "Parish newsletter", "Parish Newsletter", {3, 9}, 2, 60, 90,
         AccountCount},
        {Current, Pay::Cheque, "Diocesan Office", "Annual levy", "Diocesan Levy", {2}, 14, 1500, 2500, AccountCount},
        {Current, Pay::Cheque, "St. Vincent de Paul Society", "Christmas appeal", "Charitable Donations", {12}, 16, 500,
         500, AccountCount},
        {Current, Pay::Cheque, "Kilmore Office Supplies", "Paper and ink", "Office and Stationery", {5, 11}, 22, 35, 80,
         AccountCount},
        {Current, Pay::Credit, "Kilmore Drama Group", "Parish hall rental", nullptr, {3, 6, 9, 12}, 30, 120, 180,
         AccountCount},
        {Current, Pay::Transfer, "Parish Deposit Account", "Quarterly transfer to reserve", nullptr, {3, 6, 9, 12}, 20,
         2000, 4000, Deposit},
        {Deposit, Pay::Credit, "Deposit interest", "", nullptr, {12}, 31, 20, 60, AccountCount},
        {Building, Pay::Cheque, "O'Neill Builders", "Roof repairs", "Repairs and Maintenance", {4, 8}, 12, 1500, 4000,
         AccountCount},
    };
    return items;
}

// ---------------------------------------------------------------- rows on their way to the database

struct Household {
    int envNo = 0;
    int habit = 0;
    Money weeklyGift;
    Money monthlyGift;
    QDate leftOn; // null while active
};

// A donation or transaction waiting to be written in the order of its moment.
struct Moment {
    QDate date;
    int seconds = 0; // 0: a date alone

    qint64 key() const { return date.toJulianDay() * 86400 + seconds; }
    QString stored() const
    {
        return seconds == 0 ? DateCodec::toDb(date) : DateCodec::toDb(QDateTime(date, QTime(0, 0).addSecs(seconds)));
    }
};

struct Gift {
    Moment when;
    int fund; // index into FundPlans
    int envNo;
    Money amount;
};

struct Entry {
    Moment when;
    Acc account;
    Pay pay;
    QString payee;
    Money amount;
    QString notes;
    QString category;
};

// ---------------------------------------------------------------- the generator

class Generator {
public:
    Generator(const QSqlDatabase &db, const DemoData::Options &o)
        : m_db(db), m_o(o), m_rng(o.seed),
          m_person(db, "INSERT INTO Parishioner (ParishID, LastName, FirstName, SecondaryFirstName,"
                       " SecondaryLastName, Addr1, Addr2, Addr3, Region, Active, PAYE, RSINum, Notes)"
                       " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
          m_fund(db, "INSERT INTO Funds (Name, SubName, ParishID, AccountPeriod, AccountID, CollectionDate,"
                     " ShowOnRpt, AggrOnRpt, Active, InactivatedDate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1, NULL)"),
          m_gift(db, "INSERT INTO Donations (ParishID, FundID, EnvNo, DateStamp, Amount) VALUES (?, ?, ?, ?, ?)"),
          m_entry(db, "INSERT INTO \"Transaction\" (ParishID, AccountID, Credit, ChequeNo, Payee, Amount, Notes,"
                      " TransactionDate, ExpCatID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
    {
    }

    DemoData::Counts run()
    {
        readCategories();
        addRegions();
        addHouseholds();
        addAccounts();
        m_scale = scaleFor(m_o.envelopesPerYear);
        for (int year = m_o.today.year() - m_o.years + 1; year <= m_o.today.year(); ++year)
            addYear(year);
        return m_counts;
    }

private:
    static void exec(Sql &q, std::initializer_list<QVariant> values)
    {
        int i = 0;
        for (const QVariant &v : values)
            q.query().bindValue(i++, v);
        q.exec();
    }

    template <typename A> auto pick(const A &items) { return items[m_rng.bounded(int(items.size()))]; }
    // The tables above give euro; a pick becomes an amount to the cent.
    template <typename A> Money pickAmount(const A &items) { return Money::fromDouble(pick(items)); }
    Money between(double low, double high) { return Money::fromDouble(low + (high - low) * m_rng.generateDouble()); }
    bool chanceOf(double p) { return m_rng.generateDouble() < p; }
    QDate firstDay() const { return QDate(m_o.today.year() - m_o.years + 1, 1, 1); }

    void readCategories()
    {
        Sql q(m_db, "SELECT ExpCatID, ExpCatName FROM ExpCat");
        q.exec();
        const int id = q.column("ExpCatID"), name = q.column("ExpCatName");
        while (q.next())
            m_categories.insert(q.value(name).toString(), q.value(id).toInt());
    }

    void addRegions()
    {
        Sql q(m_db, "INSERT INTO ParishSubregion (ParishID, RegionName, Notes) VALUES (?, ?, ?)");
        for (const RegionPlan &r : Regions) {
            exec(q, {m_o.parishId, text(r.name), text(r.notes)});
            m_regionIds << q.lastInsertId().toInt();
        }
        m_counts.regions = int(Regions.size());
    }

    // ---- households

    struct Donor {
        QString first = QStringLiteral("");
        QString last = QStringLiteral("");
    };

    Donor randomDonor(const Surname &s, bool male)
    {
        return male ? Donor{text(pick(MaleNames)), text(s.male)} : Donor{text(pick(FemaleNames)), text(s.female)};
    }

    // Gaelic surnames take the woman's form; a spouse sometimes kept a surname of their own.
    std::pair<Donor, Donor> randomDonors()
    {
        const Surname &s = pick(Surnames);
        const bool male = m_rng.bounded(2) == 0;
        const Donor first = randomDonor(s, male);
        if (!chanceOf(0.55))
            return {first, {}};
        return {first, randomDonor(chanceOf(0.8) ? s : pick(Surnames), !male)};
    }

    QString randomAddress1()
    {
        if (chanceOf(0.35))
            return text(pick(HouseNames));
        return QString::number(1 + m_rng.bounded(60)) + ' ' + text(pick(Streets));
    }

    int randomHabit()
    {
        int roll = m_rng.bounded(100);
        for (int h = 0; h < int(Habits.size()); ++h) {
            if (roll < Habits[h].percent)
                return h;
            roll -= Habits[h].percent;
        }
        return int(Habits.size()) - 1;
    }

    // An RSI number: seven digits, the check letter, and on newer numbers an "A".
    QString randomRsi()
    {
        QString digits;
        int sum = 0;
        for (int i = 0; i < 7; ++i) {
            const int d = m_rng.bounded(10);
            digits += QChar('0' + d);
            sum += d * (8 - i);
        }
        const bool newer = chanceOf(0.5);
        if (newer)
            sum += 9; // the "A" counts 1, weighted 9
        const int r = sum % 23;
        return digits + QChar(r == 0 ? 'W' : 'A' + r - 1) + (newer ? QStringLiteral("A") : QString());
    }

    QDate randomLeavingDate()
    {
        const QDate earliest = firstDay().addDays(60);
        const QDate d = m_o.today.addDays(-30 - m_rng.bounded(510));
        return d < earliest ? earliest : d;
    }

    // A share of the households after the first two; at least one when there are any.
    QSet<int> someHouseholds(double share)
    {
        const int others = m_o.parishioners - 2;
        if (others <= 0)
            return {};
        std::vector<int> order(others);
        std::iota(order.begin(), order.end(), 2);
        const int n = std::max(1, int(std::lround(share * others)));
        for (int i = 0; i < n; ++i)
            std::swap(order[i], order[i + m_rng.bounded(others - i)]);
        return QSet<int>(order.begin(), order.begin() + n);
    }

    void addHouseholds()
    {
        const QSet<int> retired = someHouseholds(0.03);
        const QSet<int> paye = someHouseholds(0.07);
        for (int i = 0; i < m_o.parishioners; ++i)
            addHousehold(i, retired.contains(i), paye.contains(i));
        m_counts.parishioners = m_o.parishioners;
        m_counts.retired = int(retired.size());
        m_counts.paye = int(paye.size());
    }

    std::pair<Donor, Donor> donorsOf(int index)
    {
        if (index == 0)
            return {{text("Seán"), text("Ó Briain")}, {text("Máire"), text("Ó Briain")}};
        if (index == 1)
            return {{text("Áine"), text("O'Connor")}, {}};
        return randomDonors();
    }

    void addHousehold(int index, bool retired, bool paye)
    {
        const std::pair<Donor, Donor> donors = donorsOf(index);
        const int region = index >= 2 && chanceOf(0.03) ? -1 : int(m_rng.bounded(int(Regions.size()))); // -1: none
        const QString locality = text(Regions[region < 0 ? m_rng.bounded(int(Regions.size())) : region].locality);
        const QString notes = retired ? text(pick(LeavingNotes)) : text(chanceOf(0.05) ? pick(HouseholdNotes) : "");
        const QString addr1 = index == 0 ? QStringLiteral("12 Main Street") : randomAddress1();
        exec(m_person, {m_o.parishId, donors.first.last, donors.first.first, donors.second.first, donors.second.last,
                        addr1, locality, text(County), region < 0 ? 0 : m_regionIds[region], retired ? 0 : 1,
                        paye ? 1 : 0, paye ? randomRsi() : text(""), notes});

        Household h;
        h.envNo = m_person.lastInsertId().toInt();
        h.habit = index < 2 ? 0 : randomHabit();
        h.weeklyGift = index == 0 ? Money::fromCents(1000) : pickAmount(WeeklyGifts);
        h.monthlyGift = pickAmount(MonthlyGifts);
        if (retired)
            h.leftOn = randomLeavingDate();
        m_households.push_back(h);
    }

    // ---- accounts

    void addAccounts()
    {
        Sql q(m_db, "INSERT INTO Accounts (AccName, ParishID, Notes, ParishMaintained, Active, InactivatedDate)"
                    " VALUES (?, ?, ?, ?, ?, ?)");
        for (int i = 0; i < AccountCount; ++i) {
            const AccountPlan &a = AccountPlans[i];
            const QVariant closed = a.active ? QVariant() : QVariant(DateCodec::toDb(firstDay().addMonths(2)));
            exec(q, {text(a.name), m_o.parishId, text(a.notes), a.parishMaintained ? 1 : 0, a.active ? 1 : 0, closed});
            m_accountIds[i] = q.lastInsertId().toInt();
        }
        m_counts.accounts = AccountCount;
    }

    // ---- the size of the giving

    // How many envelopes a whole year brings at a given scale of the households' habits.
    double expectedEnvelopes(double scale) const
    {
        std::array<int, Habits.size()> households{};
        for (const Household &h : m_households)
            ++households[h.habit];
        const int year = m_o.today.year();
        double total = 0;
        for (std::size_t h = 0; h < Habits.size(); ++h)
            for (const FundPlan &f : FundPlans) {
                const double occasions = f.oncePerYear ? 1 : f.dates(year).size();
                total += households[h] * occasions * std::min(1.0, scale * chance(Habits[h], f.kind));
            }
        return total;
    }

    // The scale of the habits that gives about `target` envelopes a year (1 for none).
    double scaleFor(int target) const
    {
        if (target <= 0)
            return 1;
        double low = 0, high = 1;
        while (expectedEnvelopes(high) < target && high < 1e6)
            high *= 2;
        for (int i = 0; i < 40; ++i) {
            const double mid = (low + high) / 2;
            (expectedEnvelopes(mid) < target ? low : high) = mid;
        }
        return high;
    }

    // ---- one accounting year

    void addYear(int year)
    {
        std::array<int, FundPlans.size()> fundIds{};
        for (std::size_t f = 0; f < FundPlans.size(); ++f)
            fundIds[f] = addFund(FundPlans[f], year);
        std::vector<Gift> gifts = envelopes(year);
        plateCollections(year, gifts);
        adjustments(year, gifts);
        std::stable_sort(gifts.begin(), gifts.end(), [](const Gift &a, const Gift &b) { return a.when.key() < b.when.key(); });
        writeGifts(gifts, fundIds);

        std::vector<Entry> entries = lodgements(gifts);
        transfersToDiocese(year, gifts, entries);
        recurringEntries(year, entries);
        std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.when.key() < b.when.key(); });
        writeEntries(entries);
    }

    int addFund(const FundPlan &f, int year)
    {
        QVariant collection;
        if (f.hasCollectionDate)
            collection = DateCodec::toDb(f.dates(year).last());
        exec(m_fund, {text(f.name), text(f.subName), m_o.parishId, year, m_accountIds[f.account], collection,
                      f.showOnRpt ? 1 : 0, f.aggrOnRpt ? 1 : 0});
        ++m_counts.funds;
        return m_fund.lastInsertId().toInt();
    }

    bool gives(const Household &h, const QDate &day) const
    {
        return day <= m_o.today && (h.leftOn.isNull() || day < h.leftOn);
    }

    Money envelopeAmount(const Household &h, const FundPlan &f)
    {
        if (f.kind == Kind::Monthly)
            return h.monthlyGift;
        if (f.kind != Kind::Weekly)
            return pickAmount(f.gifts);
        const int roll = m_rng.bounded(10);
        if (roll == 0)
            return h.weeklyGift + h.weeklyGift; // a missed week's envelope comes with this one
        return roll == 1 ? pickAmount(WeeklyGifts) : h.weeklyGift;
    }

    std::vector<Gift> envelopes(int year)
    {
        std::vector<Gift> gifts;
        for (int f = 0; f < int(FundPlans.size()); ++f) {
            const FundPlan &plan = FundPlans[f];
            const QList<QDate> days = plan.dates(year);
            for (const Household &h : m_households) {
                const double p = std::min(1.0, m_scale * chance(Habits[h.habit], plan.kind));
                if (plan.oncePerYear) {
                    const QDate day = days[m_rng.bounded(int(days.size()))];
                    if (chanceOf(p) && gives(h, day))
                        gifts.push_back({{day}, f, h.envNo, envelopeAmount(h, plan)});
                    continue;
                }
                for (const QDate &day : days)
                    if (chanceOf(p) && gives(h, day))
                        gifts.push_back({{day}, f, h.envNo, envelopeAmount(h, plan)});
            }
        }
        m_counts.envelopeDonations += int(gifts.size());
        return gifts;
    }

    // The loose money on the plate, counted after the last Mass.
    void plateCollections(int year, std::vector<Gift> &gifts)
    {
        for (int f = 0; f < int(FundPlans.size()); ++f) {
            if (FundPlans[f].loosePerHousehold <= 0)
                continue;
            for (const QDate &day : FundPlans[f].dates(year)) {
                if (day > m_o.today)
                    continue;
                const double base = FundPlans[f].loosePerHousehold * m_o.parishioners;
                gifts.push_back({{day, 12 * 3600 + 30 * 60 + int(m_rng.bounded(3600))}, f, -1, between(0.75 * base, 1.25 * base)});
                ++m_counts.otherDonations;
            }
        }
    }

    // A few corrections, each a week or two after one of its fund's Sundays.
    void adjustments(int year, std::vector<Gift> &gifts)
    {
        const std::array funds = {Offertory, ChristmasDues, BuildingFund};
        for (int i = 0; i < 3; ++i) {
            const int fund = pick(funds);
            const QDate day = std::min(pick(FundPlans[fund].dates(year)).addDays(3 + m_rng.bounded(12)), QDate(year, 12, 31));
            const Money amount = pickAmount(AdjustmentAmounts);
            const int seconds = 9 * 3600 + int(m_rng.bounded(8 * 3600));
            if (day > m_o.today)
                continue;
            gifts.push_back({{day, seconds}, fund, -2, amount});
            ++m_counts.otherDonations;
        }
    }

    void writeGifts(const std::vector<Gift> &gifts, const std::array<int, FundPlans.size()> &fundIds)
    {
        qint64 lastKey = -1;
        QString stamp;
        for (const Gift &g : gifts) {
            if (g.when.key() != lastKey) {
                lastKey = g.when.key();
                stamp = g.when.stored();
            }
            exec(m_gift, {m_o.parishId, fundIds[g.fund], g.envNo, stamp, g.amount.toDouble()});
        }
    }

    // ---- account transactions of the year

    // Each Sunday's envelopes and plate money go to the bank on the Monday; the building fund
    // has its own account. Corrections move no money.
    std::vector<Entry> lodgements(const std::vector<Gift> &gifts) const
    {
        QMap<QDate, std::array<Money, AccountCount>> byDay;
        for (const Gift &g : gifts) {
            if (g.envNo == -2)
                continue;
            const Acc to = FundPlans[g.fund].account == Building ? Building : Current;
            byDay[g.when.date][to] += g.amount;
        }
        std::vector<Entry> entries;
        for (auto it = byDay.cbegin(); it != byDay.cend(); ++it) {
            const QDate monday = it.key().addDays(1);
            if (monday > m_o.today)
                continue;
            const QString notes = QStringLiteral("Collections of %1").arg(DateCodec::display(it.key()));
            if (it.value()[Current] > Money())
                entries.push_back({{monday}, Current, Pay::Credit, QStringLiteral("Sunday collections"),
                                   it.value()[Current], notes, {}});
            if (it.value()[Building] > Money())
                entries.push_back({{monday}, Building, Pay::Credit, QStringLiteral("Building fund envelopes"),
                                   it.value()[Building], notes, {}});
        }
        return entries;
    }

    // Diocesan collections are sent on three weeks after their last Sunday.
    void transfersToDiocese(int year, const std::vector<Gift> &gifts, std::vector<Entry> &entries)
    {
        for (int f = 0; f < int(FundPlans.size()); ++f) {
            const FundPlan &plan = FundPlans[f];
            if (AccountPlans[plan.account].parishMaintained)
                continue;
            Money total;
            for (const Gift &g : gifts)
                if (g.fund == f)
                    total += g.amount;
            const QDate day = plan.dates(year).last().addDays(21);
            if (day > m_o.today || total <= Money())
                continue;
            const Pay pay = f == PetersPence ? Pay::Cheque : Pay::Transfer;
            entries.push_back({{day, 11 * 3600 + int(m_rng.bounded(3600))}, Current, pay, text(plan.name), total,
                               QStringLiteral("Funds transfer to Diocese"), {}});
        }
    }

    void recurringEntries(int year, std::vector<Entry> &entries)
    {
        for (const Recurring &r : recurring())
            for (int month : r.months) {
                const QDate first(year, month, 1);
                const QDate day(year, month, std::min(r.day, first.daysInMonth()));
                if (day > m_o.today)
                    continue;
                const Money amount = between(r.low, r.high);
                entries.push_back({{day}, r.account, r.pay, text(r.payee), amount, text(r.notes),
                                   r.category ? text(r.category) : QString()});
                if (r.to != AccountCount)
                    entries.push_back({{day}, r.to, Pay::Credit, text(AccountPlans[r.account].name), amount,
                                       QStringLiteral("Transfer from %1").arg(text(AccountPlans[r.account].name)), {}});
            }
    }

    int chequeNumber(Acc account)
    {
        int &next = m_nextCheque[account];
        if (next == 0)
            next = 100101 + 100000 * account;
        return next++;
    }

    int chequeNo(const Entry &e)
    {
        switch (e.pay) {
        case Pay::Credit: return 0;
        case Pay::Cheque: return chequeNumber(e.account);
        case Pay::DirectDebit: return -1;
        case Pay::Transfer: return -2;
        }
        return 0;
    }

    void writeEntries(const std::vector<Entry> &entries)
    {
        for (const Entry &e : entries) {
            const QVariant category = m_categories.contains(e.category) ? QVariant(m_categories[e.category]) : QVariant();
            exec(m_entry, {m_o.parishId, m_accountIds[e.account], e.pay == Pay::Credit ? 1 : 0, chequeNo(e), e.payee,
                           e.amount.toDouble(), e.notes, e.when.stored(), category});
        }
        m_counts.transactions += int(entries.size());
    }

    const QSqlDatabase &m_db;
    const DemoData::Options &m_o;
    QRandomGenerator m_rng;
    Sql m_person, m_fund, m_gift, m_entry;
    QHash<QString, int> m_categories;
    QList<int> m_regionIds;
    std::array<int, AccountCount> m_accountIds{};
    std::array<int, AccountCount> m_nextCheque{};
    std::vector<Household> m_households;
    double m_scale = 1;
    DemoData::Counts m_counts;
};

} // namespace

DemoData::Counts DemoData::fill(const QSqlDatabase &db, const Options &options)
{
    // A large parish's indexes outgrow SQLite's default page cache, and spilling it costs more
    // than the rest of the work; the default comes back afterwards (after a failure only when
    // the connection closes, which costs nothing but memory).
    const bool file = !Dialect::onServer(db);
    if (file)
        Sql(db, "PRAGMA cache_size = -131072").exec();
    SqlTransaction tx(db);
    const Counts counts = Generator(db, options).run();
    tx.commit();
    if (file)
        Sql(db, "PRAGMA cache_size = -2000").exec();
    return counts;
}
