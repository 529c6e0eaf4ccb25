#pragma once
#include <QDate>
#include <QSqlDatabase>
#include <QtGlobal>

// Fills one parish of a database with the register, funds, donations and account
// transactions of a working parish, the same rows for the same options and seed. The first
// household is Seán and Máire Ó Briain, the second Áine O'Connor.
class DemoData {
public:
    struct Options {
        int parishId = 1;
        int parishioners = 300;
        int years = 2;                      // accounting years, the last being today's
        QDate today = QDate::currentDate(); // nothing is dated after it
        quint32 seed = 1;
        // Envelope donations in a whole year, roughly; 0 lets the households' habits decide
        // (about 33 a household).
        int envelopesPerYear = 0;
    };

    struct Counts {
        int regions = 0;
        int parishioners = 0;
        int retired = 0;
        int paye = 0;
        int accounts = 0;
        int funds = 0;
        int envelopeDonations = 0;
        int otherDonations = 0;    // EnvNo -1 and -2
        int transactions = 0;
    };

    // Writes everything in one transaction; the expenditure categories must be there already
    // for debits to carry one. Throws DbError.
    static Counts fill(const QSqlDatabase &db, const Options &options);
};
