#pragma once
#include <QCoreApplication>
#include <QString>

// What the reports print about the parish besides its name: the diocese in the fund reports'
// footer, the charity number and tax reference in the statements' footer. An installation for
// another diocese changes them once, on the options screen.
struct ParishDetails {
    // The footer stays one line beside its page number.
    static constexpr int MaxDioceseLength = 40;
    static constexpr int MaxCharityDigits = 10;
    static constexpr int MaxTaxReferenceLength = 12;

    QString diocese = QStringLiteral("Ardnavell");
    QString charityNumber = QStringLiteral("CHY0418");
    QString taxReference = QStringLiteral("083215B");
    // The approved body that claims the tax refund on the donors' gifts (the parish, or the diocese
    // for its parishes): its name, CHY number and Charities Regulator number. Empty until given:
    // the body is then the parish itself, under its charity number.
    QString bodyName;
    QString bodyCharityNumber;
    QString bodyRcn;
    static constexpr int MaxBodyNameLength = 100;
    static constexpr int MaxRcnDigits = 8;

    QString statementFooter() const;   // "Registered Charity: CHY0418 --- Tax Ref: 083215B"
    QString fundReportFooter() const;  // "Confidential, Diocese of Ardnavell"
    // The body as the certificates and claims name it.
    QString approvedBody(const QString &parishName) const;  // "The Parish of St. Brigid's, Kilmore"
    QString approvedBodyCharityNumber() const;

    // A value as it is kept, from the text typed: spaces around it dropped, the charity number and
    // tax reference in capitals; or why the text cannot be kept.
    struct Typed {
        QString value;
        QString refusal;  // empty when the value can be kept
        bool accepted() const { return refusal.isEmpty(); }
    };
    static Typed typedDiocese(const QString &text);
    static Typed typedCharityNumber(const QString &text);  // "CHY" and digits
    static Typed typedTaxReference(const QString &text);   // digits and letters
    // Each may be left empty.
    static Typed typedBodyName(const QString &text);
    static Typed typedBodyCharityNumber(const QString &text);  // "CHY" and digits
    static Typed typedBodyRcn(const QString &text);            // digits

    bool operator==(const ParishDetails &) const = default;

    Q_DECLARE_TR_FUNCTIONS(ParishDetails)
};
