-- Tithebook database: one step per version, each ending with its version number. A new file
-- runs every step; a file of an older version runs the steps after its own. One statement per ';'.
-- A shared server's schema is made from the same steps, so the words carry a meaning: REAL is
-- money (numeric(12,2) there), VARCHAR(19) is a date and time and nothing else (timestamp there),
-- INTEGER PRIMARY KEY AUTOINCREMENT an automatic number (an identity column there).
-- Step 1
CREATE TABLE Parishes (
  ParishID INTEGER NOT NULL PRIMARY KEY,
  ParishName VARCHAR(60) NOT NULL DEFAULT ''
);
CREATE TABLE Parishioner (
  EnvNo INTEGER PRIMARY KEY AUTOINCREMENT,
  ParishID INTEGER NOT NULL,
  LastName VARCHAR(100),
  FirstName VARCHAR(100),
  SecondaryFirstName VARCHAR(100),
  SecondaryLastName VARCHAR(100),
  Addr1 VARCHAR(100),
  Addr2 VARCHAR(100),
  Addr3 VARCHAR(100),
  Region INTEGER,
  Active INTEGER NOT NULL DEFAULT 1,
  PAYE INTEGER NOT NULL DEFAULT 0,
  RSINum VARCHAR(24),
  Notes TEXT
);
CREATE TABLE ParishSubregion (
  RegionID INTEGER PRIMARY KEY AUTOINCREMENT,
  ParishID INTEGER NOT NULL,
  RegionName VARCHAR(100),
  Notes TEXT
);
CREATE TABLE Funds (
  FundID INTEGER PRIMARY KEY AUTOINCREMENT,
  Name VARCHAR(100),
  SubName VARCHAR(100),
  ParishID INTEGER NOT NULL,
  AccountPeriod INTEGER NOT NULL,
  AccountID INTEGER,
  CollectionDate VARCHAR(19),
  ShowOnRpt INTEGER NOT NULL DEFAULT 1,
  AggrOnRpt INTEGER NOT NULL DEFAULT 0,
  Active INTEGER NOT NULL DEFAULT 1,
  InactivatedDate VARCHAR(19)
);
CREATE TABLE Accounts (
  AccountID INTEGER PRIMARY KEY AUTOINCREMENT,
  AccName VARCHAR(100),
  ParishID INTEGER NOT NULL,
  Notes TEXT,
  ParishMaintained INTEGER NOT NULL DEFAULT 0,
  Active INTEGER NOT NULL DEFAULT 1,
  InactivatedDate VARCHAR(19)
);
CREATE TABLE ExpCat (
  ExpCatID INTEGER PRIMARY KEY AUTOINCREMENT,
  ExpCatName VARCHAR(50)
);
CREATE TABLE Donations (
  DonationID INTEGER PRIMARY KEY AUTOINCREMENT,
  ParishID INTEGER NOT NULL,
  FundID INTEGER NOT NULL,
  EnvNo INTEGER NOT NULL,
  DateStamp VARCHAR(19) NOT NULL,
  Amount REAL NOT NULL DEFAULT 0
);
CREATE TABLE "Transaction" (
  TransactionID INTEGER PRIMARY KEY AUTOINCREMENT,
  ParishID INTEGER NOT NULL,
  AccountID INTEGER NOT NULL,
  Credit INTEGER NOT NULL DEFAULT 0,
  ChequeNo INTEGER,
  Payee VARCHAR(100),
  Amount REAL NOT NULL DEFAULT 0,
  Notes VARCHAR(200),
  TransactionDate VARCHAR(19) NOT NULL,
  ExpCatID INTEGER
);
CREATE UNIQUE INDEX PrimaryKey ON Donations (DonationID);
CREATE INDEX DateStamp ON Donations (DateStamp);
CREATE INDEX DonationID ON Donations (DonationID);
CREATE INDEX DonationsPIDEnvNo ON Donations (EnvNo, ParishID);
CREATE INDEX FundID ON Donations (FundID, DateStamp);
CREATE INDEX ParishID ON Donations (ParishID);
CREATE INDEX FundName ON Funds (Name, AccountPeriod, ParishID);
CREATE INDEX RegionName ON ParishSubregion (RegionName);
CREATE INDEX AccountName ON Accounts (AccName);
CREATE INDEX ExpCatName ON ExpCat (ExpCatName);
CREATE INDEX ParishionerEnvNo ON Parishioner (EnvNo);
CREATE INDEX ParishionerLName ON Parishioner (LastName COLLATE NOCASE);
CREATE INDEX ParishionerPIDEnvNo ON Parishioner (ParishID, EnvNo);
CREATE INDEX TransactionAccountDate ON "Transaction" (AccountID, TransactionDate);
PRAGMA user_version = 1;
-- Step 2: the tax refund on the gifts of certified donors.
CREATE TABLE Certificate (
  CertificateID INTEGER PRIMARY KEY AUTOINCREMENT,
  ParishID INTEGER NOT NULL,
  EnvNo INTEGER NOT NULL,
  CertType VARCHAR(4) NOT NULL,
  DonorName VARCHAR(100) NOT NULL,
  PPSNum VARCHAR(9),
  FirstYear INTEGER NOT NULL,
  LastYear INTEGER NOT NULL,
  SignedOn VARCHAR(19),
  ReceivedOn VARCHAR(19),
  CancelledOn VARCHAR(19),
  Associated INTEGER NOT NULL DEFAULT 0,
  Notes TEXT
);
CREATE TABLE Claim (
  ClaimID INTEGER PRIMARY KEY AUTOINCREMENT,
  ParishID INTEGER NOT NULL,
  TaxYear INTEGER NOT NULL,
  ClaimedOn VARCHAR(19) NOT NULL,
  Reference VARCHAR(40),
  Total REAL NOT NULL DEFAULT 0,
  Gross REAL NOT NULL DEFAULT 0,
  Refund REAL NOT NULL DEFAULT 0,
  RefundReceived REAL,
  ReceivedOn VARCHAR(19)
);
CREATE TABLE ClaimLine (
  ClaimLineID INTEGER PRIMARY KEY AUTOINCREMENT,
  ClaimID INTEGER NOT NULL,
  ParishID INTEGER NOT NULL,
  TaxYear INTEGER NOT NULL,
  EnvNo INTEGER NOT NULL,
  CertificateID INTEGER NOT NULL,
  DonorName VARCHAR(100) NOT NULL,
  PPSNum VARCHAR(9),
  Total REAL NOT NULL DEFAULT 0,
  Gross REAL NOT NULL DEFAULT 0,
  Refund REAL NOT NULL DEFAULT 0,
  Associated INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX CertificateEnvNo ON Certificate (ParishID, EnvNo);
CREATE INDEX ClaimYear ON Claim (ParishID, TaxYear);
CREATE INDEX ClaimLineClaim ON ClaimLine (ClaimID);
CREATE INDEX ClaimLineCertificate ON ClaimLine (CertificateID);
-- A parish's gifts of a tax year, read without touching the table.
CREATE INDEX DonationsParishDate ON Donations (ParishID, DateStamp, EnvNo, Amount);
-- A donor is claimed for once a year, whatever later claims of that year list.
CREATE UNIQUE INDEX ClaimLineDonorYear ON ClaimLine (ParishID, TaxYear, EnvNo);
PRAGMA user_version = 2;
-- Step 3: a parishioner's personal details removed at their request; the row, its envelope
-- number and its donations stay for the books.
ALTER TABLE Parishioner ADD COLUMN Erased INTEGER NOT NULL DEFAULT 0;
PRAGMA user_version = 3;
-- Step 4: standing orders brought in from the bank's statement. A parishioner's order is known
-- by the reference the bank shows for it and goes to a fund named here, found in the accounting
-- year of each credit. Each credit brought in is kept by its date, reference and amount (and, for
-- identical lines of one day, which of them it is), so an overlapping statement brings it in once.
CREATE TABLE StandingOrder (
  StandingOrderID INTEGER PRIMARY KEY AUTOINCREMENT,
  ParishID INTEGER NOT NULL,
  EnvNo INTEGER NOT NULL,
  Reference VARCHAR(18) NOT NULL,
  FundName VARCHAR(100) NOT NULL
);
CREATE UNIQUE INDEX StandingOrderEnvNo ON StandingOrder (ParishID, EnvNo);
CREATE TABLE BankCredit (
  BankCreditID INTEGER PRIMARY KEY AUTOINCREMENT,
  ParishID INTEGER NOT NULL,
  EnvNo INTEGER NOT NULL,
  CreditDate VARCHAR(19) NOT NULL,
  Reference VARCHAR(200) NOT NULL,
  Amount REAL NOT NULL,
  Occurrence INTEGER NOT NULL DEFAULT 1,
  DonationID INTEGER NOT NULL
);
CREATE UNIQUE INDEX BankCreditKey ON BankCredit (ParishID, CreditDate, Reference, Amount, Occurrence);
PRAGMA user_version = 4;
