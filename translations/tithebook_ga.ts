<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ga_IE">
<context>
    <name>AccountReports</name>
    <message>
        <source>Uncategorised</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits, Debits: the account&apos;s own transactions dated in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance: the account&apos;s credits less its debits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donations to its funds: all donations to the funds of %1 paid into the account; not in its balance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account Summary Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donations to its funds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donations to the funds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account Expenditure Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paid by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total expenditure</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountStore</name>
    <message>
        <source>The account &quot;%1&quot; was changed or deleted by someone else after it was shown here, so your change has not been stored. What is stored now is shown: make your change again if it is still needed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AmountRules</name>
    <message>
        <source>No amount specified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter amount.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArchiveView</name>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
The program stays on the data it was showing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; does not end in &quot;.mdb&quot;, so it has no archives.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive of %1 cannot be opened: &quot;%2&quot;: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds no archive of %1 for this parish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive of %1 cannot be opened in %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>Writing %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: reading it back did not give the bytes written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Putting %1 in place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is the archive of %1: an archive is opened under View / Archived Year..., never restored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the accounting year %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the accounting years %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup cannot be written over &quot;%1&quot;: it is the database file or one of its archives. Choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup cannot be written to &quot;%1&quot;: Tithebook and the database keep their working files of the database under that name, and remove them. Choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No backup has been made; nothing under that name has been changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore the backup &quot;%1&quot; of %2?<byte value="xd"/>
<byte value="xd"/>
It holds %3 parishioners and %4 donations, and %5.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no accounting year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The restore takes away %1 of the current data, which the backup does not hold.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current data will be replaced by the backup; it is kept as &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the database file itself, not a backup of it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be restored: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing has been restored; the current data has not been changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the safety copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the restored data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It also holds the books of another parish, as a backup made by the diocese&apos;s login does: they are left out, and only this parish&apos;s books are restored.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It also holds the books of %1 other parishes, as a backup made by the diocese&apos;s login does: they are left out, and only this parish&apos;s books are restored.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only this parish&apos;s books on the server (%1) are replaced, in one step; the other parishes&apos; books stay as they are.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BankImport</name>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no standing order has this reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the standing orders of envelopes %1 all match it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the fund &quot;%2&quot; of envelope %1&apos;s standing order is not a fund of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits that match a standing order: %1, %2 in all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    %1 %2: %3, total %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits that match no single standing order, listed and not brought in: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits brought in from an earlier statement: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debits, left out: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines that could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store the donations?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Why it was not brought in</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BankStatement</name>
    <message>
        <source>it has no date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the date &quot;%1&quot; cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the amount &quot;%1&quot; cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has no amount</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BankStatementJob</name>
    <message>
        <source>Import bank statement: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;, %2 on %3: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brought in from an earlier statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CertificateStore</name>
    <message>
        <source>The %1 of envelope %2 from %3 was changed or deleted by someone else after it was shown here, so your change has not been stored. What is stored now is shown: make your change again if it is still needed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CheckSheet</name>
    <message>
        <source>Envelope entry date: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date report printed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envelope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envelopes: %1   Total: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClaimStore</name>
    <message>
        <source>The refund of the claim for %1 was recorded or changed by someone else after it was shown here, so yours has not been stored. What is stored now is shown: record it again if it is still needed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CsvFile</name>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <source>it could not be opened: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is in the UTF-16 encoding; save it from the spreadsheet as CSV in UTF-8 or Windows-1252</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 holds bytes that are not text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 is longer than 1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a quoted field that begins on line %1 has no closing quote (&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 holds a byte that is no Windows-1252 character; the file is in another encoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 is not UTF-8 text; choose the encoding Windows-1252</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read as a CSV file: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateBox</name>
    <message>
        <source>dd/mm/yyyy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar (Alt+Down)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DbFailure</name>
    <message>
        <source>The database file &quot;%1&quot; is read-only, so nothing can be stored in it. What you entered has not been stored.<byte value="xd"/>
<byte value="xd"/>
Allow changes to the file (or ask whoever looks after this computer to), then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder of the database file &quot;%1&quot; does not allow changes, so nothing can be stored in the file. What you entered has not been stored.<byte value="xd"/>
<byte value="xd"/>
Allow changes to the folder (or ask whoever looks after this computer to), then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no room for the database file &quot;%1&quot; to grow: its disk is full, or takes no larger file. What you entered has not been stored.<byte value="xd"/>
<byte value="xd"/>
Make room on the disk (remove files you no longer need), then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk that holds the database file &quot;%1&quot; could not be read or written; it may have been removed, or be failing. What you entered may not have been stored.<byte value="xd"/>
<byte value="xd"/>
Check that the disk is in place, then try again. If this keeps happening, restore your last backup to another disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; is no longer there: it was deleted or moved while Tithebook was using it. What you entered has not been stored.<byte value="xd"/>
<byte value="xd"/>
Close Tithebook, put the file back (or restore your last backup in its place), then start Tithebook again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; was replaced by another file while Tithebook was using it. What you entered has not been stored.<byte value="xd"/>
<byte value="xd"/>
Close Tithebook and start it again to work in the file that is there now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; is damaged, so Tithebook cannot use it safely.<byte value="xd"/>
<byte value="xd"/>
Restore your last backup under File / Restore... (File / Configure shows the backup&apos;s name and date); the damaged file is kept beside it as a safety copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; is in use by another program, so this could not be done just now.<byte value="xd"/>
<byte value="xd"/>
Close the other program (or the other copy of Tithebook), then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No database file is open. Choose the database file under File / Configure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tithebook could not do this in the database file &quot;%1&quot;; nothing was changed by this step.<byte value="xd"/>
<byte value="xd"/>
If it happens again, note what you were doing and contact Quillmont Technical Support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its folder does not allow changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is full, or takes no larger file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk could not be read or written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is no longer there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file was replaced by another</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is in use by another program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no database file is open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the database engine refused the work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server asks for a password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server cannot be reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someone else changed it first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing can be stored in %1 just now: it is open to be looked at only. What you entered has not been stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server that keeps the books (%1) cannot be reached, or stopped while Tithebook was working with it. What you entered may not have been stored: look for it once the server is back.<byte value="xd"/>
<byte value="xd"/>
Check the network (or ask whoever looks after the server), then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server that keeps the books (%1) refused the login: the password is missing or wrong.<byte value="xd"/>
<byte value="xd"/>
Start Tithebook again and give the password, or ask whoever looks after the server for the login.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Someone else is working on the same rows of %1 just now, so this could not be done; nothing was changed by this step.<byte value="xd"/>
<byte value="xd"/>
Try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server that keeps the books (%1) has no room left. What you entered has not been stored.<byte value="xd"/>
<byte value="xd"/>
Ask whoever looks after the server to make room.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The books are not open. Choose where they are under File / Configure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tithebook could not do this in %1; nothing was changed by this step.<byte value="xd"/>
<byte value="xd"/>
If it happens again, note what you were doing and contact Quillmont Technical Support.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialect</name>
    <message>
        <source>&quot;%1&quot; is not a name the database can take: use letters, digits and _ only, beginning with a letter.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DonationImport</name>
    <message>
        <source>Import donations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envelope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has no envelope number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an envelope number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>envelope %1 is not in the parish&apos;s register</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in %2, a year that is archived (closed): its donations are kept in its archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no accounting year %1: the parish has no fund in it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has no fund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no fund &quot;%1&quot; in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has no amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the amount &quot;%1&quot; is not above €0.00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   %1, %2: %3 (%4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donations to store: %1, dated %2 to %3.<byte value="xd"/>
<byte value="xd"/>
Fund, year: total (number of donations)<byte value="xd"/>
%4<byte value="xd"/>
<byte value="xd"/>
Total: %5<byte value="xd"/>
<byte value="xd"/>
Store them?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DonationStore</name>
    <message>
        <source>Envelope %1 of %2 was changed or deleted by someone else after it was shown here, so your change has not been stored. The day&apos;s envelopes are shown as stored now: make your change again if it is still needed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DonationsSummary</name>
    <message>
        <source>Parishioners Donations Summary Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Env. No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donations</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DumpText</name>
    <message>
        <source>it holds more than rows of the books, or rows in another form than a backup of Tithebook writes (line %1 of its rows)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DumpTool</name>
    <message>
        <source>%1: %2 could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 was stopped before it ended.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileAccess</name>
    <message>
        <source>The file &quot;%1&quot; could not be made as private as the database file: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be created: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FundReports</name>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fund Summary Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fund Detail Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FundStore</name>
    <message>
        <source>The fund &quot;%1&quot; was changed or deleted by someone else after it was shown here, so your change has not been stored. What is stored now is shown: make your change again if it is still needed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Guarded</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HeldReport</name>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The register</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envelope number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional first name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional last name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address line 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address line 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address line 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAYE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RSI number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, at the parishioner&apos;s request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donations in this file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total of every year in this file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tax-relief certificates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file has no register of certificates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PPS number: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signed %1, received %2, cancelled %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An employee or member of the parish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Held elsewhere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No archive of earlier years is recorded on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donations of earlier years may be held in the archives of %1, which this report does not read: open each under View / Archived Year... and print this report there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backups of the database file, and printed reports and CSV files made from it, may hold these details too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal Data Held</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envelope %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standing order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the bank&apos;s reference &quot;%1&quot;, to the fund %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No archive of earlier years is kept on the server for this parish.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpBook</name>
    <message>
        <source>Tithebook Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpPanel</name>
    <message>
        <source>Help:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More help...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportValues</name>
    <message>
        <source>the amount &quot;%1&quot; is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the amount &quot;%1&quot; could be read two ways (a thousands mark or decimals); write it with two decimals, as 1234.00 or 1.23</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the amount &quot;%1&quot; has more than two decimals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the amount &quot;%1&quot; is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has no date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date in the form dd/mm/yyyy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InitialRows</name>
    <message>
        <source>The parish list &quot;%1&quot;, line %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a quoted name has no closing quote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is text after a closing quote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a parish number and a name, separated by a comma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a parish number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the number 255 means &quot;no parish selected&quot;; give this parish another number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>parish %1 has no name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name of parish %1 is longer than %2 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the parish number %1 is already used on line %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The parish list &quot;%1&quot; holds no parishes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The parish list &quot;%1&quot; cannot be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Installation</name>
    <message>
        <source>&quot;%1&quot; is a folder; name the database file itself, such as &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file name must end in &quot;.mdb&quot; (archive names are made from it): &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of parishioners and of years size a demo installation only; add --demo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A demo needs at least one parishioner.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A demo has at most %1 parishioners.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A demo needs at least one accounting year.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A demo has at most %1 accounting years.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file is missing; its copy &quot;%1&quot; is kept. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeping the old database file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; cannot be replaced: no copy of it could be kept while the new one is put in place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Putting the new database file in place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; cannot be replaced; is Tithebook still using it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new database file could not be named &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>accounting year %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>accounting years %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Demo data for %1 (parish %2), %3: %4, %5 (%6 retired, %7 PAYE), %8, %9, %10, %11 and %12.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>regions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>parishioner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>parishioners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>accounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>funds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>envelope donation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>envelope donations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>other donation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>other donations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>account transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>account transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 the database file &quot;%2&quot; with %3 and %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>parish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>parishes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expenditure category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expenditure categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data source now names that file (&quot;DBQ&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings written: &quot;ParishID&quot; %1, &quot;HelpLevel&quot; %2, &quot;NrArchs&quot; 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Tithebook to work in the demo parish.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Tithebook and choose your parish under File / Configure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A database file made earlier is used as it is: --force, --demo and --parishes do not go with it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking the database file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be used as the database file: %2. Nothing was installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data source now names the database file &quot;%1&quot; (&quot;DBQ&quot;); the file was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data source already exists (its database file is &quot;%1&quot;); nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; already exists; nothing was changed. Give --force to replace it, or --database to name another file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder of &quot;%1&quot; cannot be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Building the database file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The books go to the server named by --server: --database and --force do not go with it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Books made earlier are used as they are: --demo and --parishes do not go with them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking the books on the server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data source now names %1; nothing there was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making the books on the server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the parishes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the demo data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made the books in %1 with %2 and %3, each parish&apos;s rows kept from the others.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data source now names that database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give each parish&apos;s office its login with --add-parish-user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The login &quot;%1&quot; now sees the books of parish %2 alone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The login &quot;%1&quot; now sees the books of every parish.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set its password with psql&apos;s \password %1 (psql sends it hashed); Tithebook never stores it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bringing the books&apos; row security up to date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data source now names %1; its row security and the administrator&apos;s functions are up to date, and nothing else there was changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListFile</name>
    <message>
        <source>Save as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputOptionsDlg</name>
    <message>
        <source>Output Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send the report to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer &amp;Setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre&amp;view on the screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File (PDF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the report&apos;s lines and totals as a spreadsheet file, its amounts as plain numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;CSV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Number of copies:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ollate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;All pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pa&amp;ges from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Report As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParishDetails</name>
    <message>
        <source>Registered Charity: %1 --- Tax Ref: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confidential, Diocese of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the name of the diocese, as it follows &quot;Diocese of&quot; on the fund reports.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name of the diocese can have at most %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a charity number: type CHY followed by its digits, as in CHY0418.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a tax reference: type its digits and letters without spaces, as in 083215B.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Parish of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The approved body&apos;s name can have at most %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a Charities Regulator number: type its digits, as in 20012345.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParishReports</name>
    <message>
        <source>January</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>February</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>March</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>April</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>June</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>July</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>August</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>September</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>October</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>November</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>December</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parishioners Donations Summary Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statement of Donations Made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No parishioner matches this selection: there are no letters to print.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fund Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fund Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diocese Summary</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParishionerStore</name>
    <message>
        <source>The details of envelope %1 were changed by someone else after they were shown here, so yours have not been stored. The stored details are shown now: make your change again if it is still needed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PdfReport</name>
    <message>
        <source>The report could not be written to the file
%1

%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReadOnlyNotice</name>
    <message>
        <source>The database file &quot;%1&quot; cannot be changed: the file, or its folder, is read-only. Its information can be looked at and printed, but nothing new can be stored in it.<byte value="xd"/>
<byte value="xd"/>
To work in it, allow changes to the file and its folder (or ask whoever looks after this computer to), then start Tithebook again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database file read-only</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegionStore</name>
    <message>
        <source>The region &quot;%1&quot; was changed or deleted by someone else after it was shown here, so your change has not been stored. The regions are shown as stored now: make your change again if it is still needed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegisterImport</name>
    <message>
        <source>Import parishioners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Env. No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional First Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional Last Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAYE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RSI No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has no name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 is longer than %2 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an envelope number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>envelope number %1 is already used in the register</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>envelope number %1 is given twice in the file (first on line %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the PAYE value &quot;%1&quot; is not yes or no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Active value &quot;%1&quot; is not yes or no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the region &quot;%1&quot; is not one of the parish&apos;s regions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file names regions that the parish does not have (%1):<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Create them when the parishioners are brought in? (No refuses the rows that name them.)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReliefReports</name>
    <message>
        <source>Tax Refund Donors %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Claim Worksheet %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every certified donor of %1 has been claimed for already: the worksheet has no line to print.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificate Letters %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every donor of %1 or more in %2 has a certificate: there are no letters to print.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renewal Letters %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No enduring certificate ends with %1: there are no renewal letters to print.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportCanvas</name>
    <message>
        <source>The pages could not be started on the chosen output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportOutput</name>
    <message>
        <source>This report cannot be saved as a CSV file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportPage</name>
    <message>
        <source>for the Parish of</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportPreviewDlg</name>
    <message>
        <source>Report Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the first page (Home)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;First page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the previous page (PgUp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre&amp;vious page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page shown: type a page number to go to it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the next page (PgDn)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the last page laid out (End)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Las&amp;t page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit the pages to the width of the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit &amp;width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit a whole page into the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit pa&amp;ge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom: choose or type a size in percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the pages larger (+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the pages smaller (-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the pages one below the other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show single pag&amp;e</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the pages two side by side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;how facing pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show small pages, as many side by side as the window takes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show overview of &amp;all pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lay the report out on upright pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lay the report out on sideways pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the paper and its margins, then lay the report out again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page set&amp;up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;rint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the report as a PDF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as P&amp;DF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the preview (Esc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clo&amp;se</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop laying out the pages and close the preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>about %1 pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of %1 so far</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportStatusDlg</name>
    <message>
        <source>Report Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop making the report at the next page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generating page %p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing page %p</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportTables</name>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envelope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Env. No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donations to its funds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paid by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncategorised</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total expenditure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional First Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional Last Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total donations for period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAYE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RSI No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signed by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cr/Db</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chq. No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payer/payee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total credits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total debits</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SafeCopy</name>
    <message>
        <source>The file &quot;%1&quot; could not be %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the copy is shorter than the original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>put in place</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Schema</name>
    <message>
        <source>The database schema is missing from the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeping a copy of the database before its upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking the copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be checked: the copy differs from the database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Putting the copy in place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrading the database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storing the upgrade</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerAddress</name>
    <message>
        <source>the database &quot;%1&quot; on this computer&apos;s server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the database &quot;%1&quot; on the server %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s address must read postgresql://user@host:port/database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s address must not carry a password: put it in the file ~/.pgpass (or a service file) of the user who connects.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s address names no host or no database: write it as postgresql://user@host:port/database.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerBackup</name>
    <message>
        <source>The books are on a shared server (%1). Tithebook backs them up and restores them with the server&apos;s own program %2, which is not installed on this computer.<byte value="xd"/>
<byte value="xd"/>
The server&apos;s administrator keeps their backups.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds more than the rows of the books: it is not a backup that Tithebook made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds the rows of a table that is not one of the books&apos; tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds no rows of the books: it is not a backup that Tithebook made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its rows are not written in UTF-8, as a backup that Tithebook made is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds a column that the books&apos; tables do not have</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no parish is chosen under File / Configure, so there is no parish to restore the books of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds a row that belongs to no parish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds the books of no parish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a backup of another parish&apos;s books, not of this parish&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds rows of a parish whose books it is not a backup of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be restored: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking the backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it does not hold the rows of every table of the books</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; could not be written: reading it back, %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Putting the backup in place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removing the parish&apos;s current rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restoring %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving the automatic numbers on</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerSecurity</name>
    <message>
        <source>There is no parish %1 on the server.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create key &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupCommandLine</name>
    <message>
        <source>The database file to create; its name ends in &quot;.mdb&quot;. Default: Parish.mdb in your documents folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PATH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The diocese&apos;s parishes, a CSV file of &quot;ParishID,ParishName&quot; lines (a header line may come first). Default: a sample diocese.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use a database file made earlier, named by --database, as it is (say, one copied from another computer): it is checked, the data source is pointed at it and the starting settings are written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace the database file if it exists already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make a demo installation: the first parish selected, with demo data for the current and previous accounting years.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --demo: the number of parishioners (default %1, at most %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --demo: the number of accounting years, ending with the current one (default %1, at most %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do nothing when the data source exists already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show these options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installs Tithebook for a parish: creates the database file with the diocese&apos;s parishes and the
expenditure categories (or takes one made earlier), points the data source at it, and writes the
starting settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--database needs the name of the database file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--existing needs --database with the name of the database file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 takes a whole number, not &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --server: give the login NAME (made when missing) the books of the parish --parish names, and no other parish&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --server: give the login NAME (made when missing) the books of every parish, for the diocese&apos;s finance office.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --add-parish-user: the parish&apos;s ParishID.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--add-parish-user and --add-finance-user need --server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add one login at a time: --add-parish-user NAME with --parish ID, or --add-finance-user NAME.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the books on a shared PostgreSQL server instead of a file: make them, with the diocese&apos;s parishes, in the empty database URL names (postgresql://user@host:port/database, or postgresql:///database?host=/socket/folder), as its administrator; with --existing, use books made there earlier (run by their administrator, it also brings their row security up to date). The password comes from ~/.pgpass or a service file, never from the command line.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SideConnection</name>
    <message>
        <source>The database file &quot;%1&quot; cannot be opened: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sql</name>
    <message>
        <source>The program could not read the database: the column %1 did not come back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program could not work with the database: a value was bound to a statement that takes none.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StandingOrderRules</name>
    <message>
        <source>Choose the fund the standing order goes to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bank&apos;s reference can be at most %1 characters long; this one has %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This bank&apos;s reference is already the standing order of envelope %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StandingOrderStore</name>
    <message>
        <source>The standing order of envelope %1 was changed by someone else after it was shown here, so yours has not been stored. The stored order is shown now: make your change again if it is still needed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatementReport</name>
    <message>
        <source>Statement of Donations Made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to the Parish of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statement Period: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envelope Number: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total donations for period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, Envelope Number: %2, Statement Period: %3 (continued)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSelArchYr</name>
    <message>
        <source>View Archived Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To view the contents of an archived year, select the year from the drop down box. You will be able to view the contents of the archive, but not change them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select year to view from the list below:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Select Year&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use current year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currently using archive for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the year to view from the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking the archive of %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Archived years available.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTBAccTransaxFm</name>
    <message>
        <source>Enter a transaction on an account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select account:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the local account for the transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If transaction is a credit, check this box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credit into account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the method of debiting the account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cheque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direct debit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter date for transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dd/mm/yyyy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter name of payer/payee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter amount of transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter brief description of transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expenditure category: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a category for expenditure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to save this transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add this transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expenditure records, most recent at the top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save this account&apos;s transactions of the year, as listed above, as a spreadsheet file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as &amp;CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to edit the currently highlighted transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold the mouse pointer over any item on this screen, such as a button or entry box, to find out what it is used for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here when complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chq. No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payer/payee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the local account from the dropdown selection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter details of transaction ito fields. Different details are required for credit as opposed to debit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click &apos;Add this&apos; button to save the details. Add another if required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To change or delete a saved record, highlight it by clicking on it in the table, then click the &apos;Edit transaction&apos; button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Finished when complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to enter the help system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date not valid for current year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter payer information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cheque transaction selected<byte value="xd"/>
 - please enter cheque number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter payee information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an expenditure category for this entry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information required</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTBAddEnvs</name>
    <message>
        <source>Enter donations by envelope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fund:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Select fund&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donation: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Envelope No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;mount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add This</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entered for this fund and date: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The envelopes entered so far for the fund and date chosen, and their total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envelopes: 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total: €0.00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ounted total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the total counted from the envelopes to compare it with the total entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print today&apos;s donations to check against envelopes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print check sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make &amp;corrections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background-color: navy;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold the mouse pointer over any item on this screen, such as a button or entry box, to find out what it is used for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference: €0.00 (the totals agree)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference: %1 (%2 counted than entered)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>less</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the fund into which the </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>envelopes will be added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on the text entry box </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>labelled Envelope No..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type envelope number and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>press Tab key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type amount of donation and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>press Enter key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat the above two lines for </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>each envelope. Click Finished </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>when complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envelopes: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No envelope matching this number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a fund before adding envelope information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a fund before proceeding.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTBBankStatement</name>
    <message>
        <source>Import bank statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bank:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the bank whose statement this is, or pick one named before: the columns chosen for its statements are remembered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the statement from the bank&apos;s website as a CSV file, then choose it. Credits whose reference is that of a parishioner&apos;s standing order become donations on their date; the others are listed, and a credit brought in before is not brought in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the statement&apos;s CSV file and see it before anything is brought in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hoose statement...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bank&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the bank whose statement this is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits not brought in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits of the statement not brought in: %1 (no single standing order matches them, or their fund is missing in their year).<byte value="xd"/>
<byte value="xd"/>
Save their list as a CSV file, to follow them up?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTBCertificates</name>
    <message>
        <source>Tax Refund: Certificates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type an envelope number, or the beginning of a surname, to find the parishioner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Env. No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificates of the envelope chosen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PPS number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signed on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificate: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;ype</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHY3: an enduring certificate for its first tax year and the four following; CHY4: one tax year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHY3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHY4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First &amp;tax year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first (or, for a CHY4, the only) tax year the certificate covers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Donor&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The donor&apos;s name as signed on the certificate: one person of the envelope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;PPS number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The donor&apos;s PPS number: seven digits and a check letter, and perhaps a second letter; empty when not given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Si&amp;gned on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The date the donor signed the certificate (dd/mm/yyyy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recei&amp;ved on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The date the certificate came back to the parish office (dd/mm/yyyy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick for a donor connected with the body (an employee or a member), whose relief is limited to 10% of their income</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;ssociated with the body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;otes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free notes about the certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty the boxes for a new certificate of the envelope, with the envelope holder&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store what the boxes hold as a new certificate of the envelope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store &amp;correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store what the boxes hold in place of the certificate chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cance&amp;l certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record that the donor cancelled the certificate chosen today: it covers no tax year from this one on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;elete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the certificate chosen, entered in error; one used in a claim is never deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the help text for this screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish changes and return to main screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold the mouse pointer over any item on this screen, such as a button or entry box, to find out what it is used for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a parishioner on the left: their certificates are listed opposite, the latest first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To add one, click &apos;New&apos;, fill in the boxes as the signed certificate reads, and click &apos;Add certificate&apos;. A CHY3 covers its first tax year and the four following; a CHY4 one year, never one a CHY3 of the donor covers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To mend one, choose it, change the boxes and click &apos;Store correction&apos;. When a donor withdraws a certificate, choose it and click &apos;Cancel certificate&apos;. &apos;Delete&apos; is only for one entered in error that no claim has used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list at the foot shows the certificates that end this year and next, for the renewal letters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date: type it as dd/mm/yyyy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action not permitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This certificate has been used in a claim: its type and first tax year stay as they are. Cancel it and add a new one instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel the %1 of %2 as from today? It then covers no tax year from %3 on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This certificate has been used in a claim: it can be cancelled, but never deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the %1 of %2 for %3, entered in error?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificates that end in %1 or %2:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTBClaimWorksheet</name>
    <message>
        <source>Tax Refund: Claim Worksheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tax &amp;year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tax year (a calendar year) whose gifts are listed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Env. No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PPS number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print worksheet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the claim worksheet, or save it as a PDF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as &amp;CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the worksheet&apos;s lines as a CSV file for Revenue&apos;s upload: the first line names the columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Claim sent to Revenue: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;eference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revenue&apos;s reference for the claim, if it has given one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sent on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The date the claim went to Revenue (dd/mm/yyyy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record &amp;this claim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store the claim with its lines and totals; its donors then leave this year&apos;s worksheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the help text for this screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish changes and return to main screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold the mouse pointer over any item on this screen, such as a button or entry box, to find out what it is used for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the tax year: every certified donor of that year not yet claimed for is listed, with the year&apos;s total, the gross amount and the refund, rounded to the cent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the worksheet, or save it as a CSV file to upload to Revenue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once the claim has gone in, type Revenue&apos;s reference and the date, and click &apos;Record this claim&apos;: its donors then leave the worksheet of that year, so a later claim for the year lists only those left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Claims go in within four years of the end of the tax year; a red line warns of the years whose time ends this year.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Claims for %1 must go in by 31/12/%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Claim for %1: %2 donors, year totals %3, gross %4, refund %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Claim Worksheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the date the claim went to Revenue, as dd/mm/yyyy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record the claim for %1: %2 donors, a refund of %3?<byte value="xd"/>
<byte value="xd"/>
Those donors then leave the worksheet of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTBClaimsLog</name>
    <message>
        <source>Tax Refund: Claims Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The claims of every year, the latest first:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tax year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refund claimed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refund received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The donors of the claim chosen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Env. No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refund received for the claim chosen: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Amount €</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The refund Revenue paid for the claim, as 1234.56</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Received on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The date the refund came in (dd/mm/yyyy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Store refund received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store the refund received and its date for the claim chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the help text for this screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish changes and return to main screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold the mouse pointer over any item on this screen, such as a button or entry box, to find out what it is used for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every claim recorded on the claim worksheet is listed here, the latest tax year first, with the refund claimed and the refund received.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a claim to see its donors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When Revenue pays, type the amount received and its date, and click &apos;Store refund received&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 claims: refund claimed %2, received %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTBConfig</name>
    <message>
        <source>Tithebook Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the database file used to store parish information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used to change or set the location of the database file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parish name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the parish being administered with this system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the parish name - should only be used on first installation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last backup </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The date the last backup was made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This holds the name of the last backup file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background-color: #000080;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold the mouse pointer over any item on this screen, such as a button or entry box, to find out what it is used for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ODBC driver not created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No ODBC Driver configured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must first configure the ODBC Driver - refer to installation instructions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing database files means you will not be able<byte value="xd"/>
to access any information created to date.<byte value="xd"/>
<byte value="xd"/>
Do you wish to continue?<byte value="xd"/>
 - Click Yes to continue - Click No to cancel changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This option is not permitted once data has been created<byte value="xd"/>
as it would result in data loss.<byte value="xd"/>
<byte value="xd"/>
If you need to do this, contact Quillmont Technical Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On first installation, this screen is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>used to set the name of the parish to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>be administered using this system.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click change below the Parish name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>box and select your parish.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once correctly set, this value should</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not be changed, otherwise there is a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>danger of corrupting your database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file used is dislayed in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the top box. Do not attempt to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>change this unless you are sure you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>know what you are doing. If in doubt,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>consult the manual or Quillmont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>technical support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To make a backup of your database,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>return to the main screen and select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File / Backup from the menu. You will</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>be asked to select a location for the</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>backup (usually My Documents). This</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>filename and location will be displayed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in the box on the left, together with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the date of backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open New Database File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parish database files (*.mdb)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be used as the database file: %2.<byte value="xd"/>
<byte value="xd"/>
The database file has not been changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No data backup yet done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action not permitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file cannot be changed while the archive of %1 is in use.<byte value="xd"/>
<byte value="xd"/>
Choose View / Archived Year... and &quot;Use current year&quot; first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm database change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking database file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking the database file &quot;%1&quot;...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No database configured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure database before selecting a parish.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Server...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the books in the database file, or on a shared PostgreSQL server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the books are cannot be changed while the archive of %1 is in use.<byte value="xd"/>
<byte value="xd"/>
Choose View / Archived Year... and &quot;Use current year&quot; first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
<byte value="xd"/>
Where the books are has not been changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTBCxEnv</name>
    <message>
        <source>Envelope corrections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make corrections to amounts in </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>envelopes, then click Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the envelope under the cursor, one entered twice or by mistake (Ctrl+Delete)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove Envelope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EnvNo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove envelope %1 of %2, entered on %3?<byte value="xd"/>
<byte value="xd"/>
The donation is deleted: it no longer counts on the parishioner&apos;s statement or in the fund&apos;s totals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTBDataMod</name>
    <message>
        <source>it is not a database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is in use by another program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it belongs to a newer version of the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a Tithebook database (it has no table %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a Tithebook database (the table %1 has no column %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a Tithebook database (it carries no version of the program)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no database file is named</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; cannot be opened: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; cannot be opened: it is in use by %2.<byte value="xd"/>
<byte value="xd"/>
While that copy has the file open, this copy of Tithebook does not read, change, copy or replace it, so that neither copy undoes the other&apos;s work.<byte value="xd"/>
<byte value="xd"/>
   Close the other copy of Tithebook, then start Tithebook again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
   If Tithebook no longer runs on the computer &quot;%1&quot;, remove the lock file &quot;%2&quot; first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive of %1 can be viewed but not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; is still being checked, as it is at every start; nothing can be stored in it until the check has passed. What you entered has not been stored.<byte value="xd"/>
<byte value="xd"/>
Try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; cannot be used safely: %2. So that nothing more is lost, nothing is stored in it; what you entered has not been stored.<byte value="xd"/>
<byte value="xd"/>
Restore your last backup under File / Restore... (File / Configure shows the backup&apos;s name and date).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is in use by %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; could not be upgraded for this version of the program; it is left as it was.<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; could not be created: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The books cannot be opened: the server that keeps them (%1) cannot be reached, or refused the login.<byte value="xd"/>
<byte value="xd"/>
Check the network and the server&apos;s details under File / Configure (or ask whoever looks after the server), then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The books cannot be opened in %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The books cannot be made in %1: it holds tables already. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no such archive on the server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The books are on a shared server (%1), not in a database file: what is done to a file cannot be done to them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The books cannot be opened on %1: this installation of Tithebook has no driver for PostgreSQL servers, so it keeps its books in a database file only.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTBDonByPar1</name>
    <message>
        <source>View Individual Contributions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort By: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Envelope No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Last Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View Statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold the mouse pointer over any item on this screen, such as a button or entry box, to find out what it is used for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statement of Donations Made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Env. No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select parishioner from </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>table on the left and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>click </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;View Statement&apos; button </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to see contributions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If required, print a </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>statement of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>contributions by clicking </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;Print Statement&apos; button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click &apos;Finished&apos; button </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>when done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no donations for %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTBEditAccFm</name>
    <message>
        <source>Add, change or delete accounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to create a new set of account details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To create a new account, click here &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an account to update:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert new account details - Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this dropdown box to select the account you wish to update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a desciptive name of the account you are creating, e.g. &apos;Parish Deposit&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an account then click here if you want to change its name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this space to store useful information about this account, such as account numbers, sort codes, etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick this box if the account is administered in the parish - leave blank if it is a Diocesan account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Parish Maintained</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to delete all information relating to this account - USE WITH CAUTION!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here when all the details have been entered and you wish to save the information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;dd this</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the help text for this screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish changes and return to main screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold the mouse pointer over any item on this screen, such as a button or entry box, to find out what it is used for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To add a new account, click on the Add Account button, then insert details. If Account is locally administered, check the Parish Maintained box. Then click the Add This button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To edit details of an account, select it from the dropdown box, then make changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To delete account details, select it from the dropdown box, then click delete this. Use with caution - this will delete all details associated with the account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting account: Funds linked to this account
will need to be linked to another.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTBEditAccTransax</name>
    <message>
        <source>TBEditAccTransax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TransactionDate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dd/mm/yyyy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ChequeNo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expenditure category: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete this transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this tranaction?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date not valid for current year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cheque transaction selected<byte value="xd"/>
 - please enter cheque number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information required</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTBEditFundForm</name>
    <message>
        <source>Add, change or delete funds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to create a new set of fund details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To create a new fund, click here &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Fund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select a fund to update:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert fund details - Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this dropdown box to select the fund you wish to update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a desciptive name of the fund you are creating, e.g. &apos;Summer Priests&apos; Collection&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a fund then click here if you want to change its name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit name...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this space to store useful information about this fund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bank account for fund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the final destination account for this fund - diocesan administered fund pay into diocesan accounts, even if the donations are paid into a parish account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Collection Date (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the date when the collection for this fund will be made (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select how parishioners&apos; donations to this fund are displayed on their statements - N.B. where the church is handling agent for another charity, select &apos;Do not show&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;On parishioner statements: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show as &amp;individual donations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;ggregate all donations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do &amp;not show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to delete all information relating to this fund - USE WITH CAUTION!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Fund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here when all the details have been entered and you wish to save the information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;dd this</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the help text for this screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish changes and return to main screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold the mouse pointer over any item on this screen, such as a button or entry box, to find out what it is used for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To add a new fund, click on the &apos;Add Fund&apos; button, then insert details. If fund contributions are to be shown on parishioners&apos; printed statements, select the format from the choices.Then click the &apos;Add this&apos; button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To edit details of a fund, select it from the dropdown box, then make changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To delete fund details, select it from the dropdown box, then click delete this. Use with caution - this will delete all details associated with the fund.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When complete, click Finished.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTBEditParishionerFrm</name>
    <message>
        <source>Add, delete or change parishioner information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To add a new parishioner, click here &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to enter details for a new parishioner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new parishioner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select parishioner to update:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a parishioner by clicking, the details can be viewed and edited on the right-hand panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose whether the list above is sorted numerically by envelope number, or alphabetically by surname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envelope No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If sort order is by envelope number, type the number you wish to find. To find a name select Last Name as sort order and start to type the name (begin with a capital)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty the Find box ready for a new search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter or change details:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the first name(s) of the parishioner - couples can be entered, e.g. &apos;John &amp; Mary&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the parishioner&apos;s surname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line one of the parishioner&apos;s address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line two of the parishioner&apos;s address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line three of the parishioner&apos;s address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional
resident</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An additional first name can be entered here if two people with different surnames donate as a couple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An additional surname can be entered here if two people with different surnames donate as a couple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign the parishioner to a region, to aid delivery of envelopes, etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envelope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the parishioner is PAYE status, check the PAYE box and enter their RSI number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Employment status: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAYE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RSI No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional contact information:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this to store non-private information, such as mobile numbers, etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove this parishioner from the list because they have moved or died</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove this parishioner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here when all the details have been entered and you wish to save the information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When complete, click here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the help text for this screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show, print or save everything the register and this file hold about the parishioner shown, for a request to see their data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Everything held...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the names, address, RSI number and notes of the parishioner shown, at their request; their donations stay under the envelope number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove personal &amp;details...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the register of active parishioners, with every detail it holds, as a spreadsheet file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as &amp;CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish changes and return to main screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold the mouse pointer over any item on this screen, such as a button or entry box, to find out what it is used for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To add a new parishioner, click the &apos;Add new parishioner&apos; button, add details into the empty fields, then click the button at bottom of the fields.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To change a parishioner&apos;s details, select that parishioner from the grid on the left, and make the changes in the fields on the right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To remove a parishioner from the active list, select that parishioner from the grid on the left, then click the &apos;Remove this parishioner&apos; button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When complete, click the &apos;Finished&apos; button. Changes are saved automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removing a parishioner from the list means
they have moved out of the parish or died.

Their envelope number cannot be reused, and their 
details will no longer be visible. 

If you want to remove this parishioner click Ok, 
otherwise click Cancel.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Env.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting parishioner - %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reference the bank shows on the standing order of the parishioner shown, and the fund it goes to, for bringing in the bank&apos;s statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standing &amp;order...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTBEditTextDlg</name>
    <message>
        <source>Edit name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type new name in box above, then click Finished button.

To abort changes, click Cancel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTBEdtOptFrm</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make envelope entry anonymous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parish details printed on reports: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Diocese of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The diocese named in the footer of the donations summary, the fund reports and the account reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Charity number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The parish&apos;s registered charity number, CHY followed by its digits, printed on statements and letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tax reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The parish&apos;s tax reference, printed on statements and letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statements and letters:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary, fund and account reports:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Approved body claiming the tax refund: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Approved &amp;body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The approved body named on the certificates and the claims (the parish, or the diocese for its parishes); empty for the parish itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The parish itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body&apos;s C&amp;HY number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The approved body&apos;s charity number, CHY followed by its digits; empty for the parish&apos;s own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charities &amp;Regulator No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The approved body&apos;s registered charity number (RCN) with the Charities Regulator, its digits only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTBFirstStart</name>
    <message>
        <source>Welcome to Tithebook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tithebook keeps all of the parish&apos;s books in one database file, and none is set up for you yet. Choose how to begin:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a &amp;new parish database...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Makes a new database file for your parish, with the parishes of your diocese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new, empty database file for your parish. It starts with the parishes of your diocese, from which you then choose yours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The parishes of the diocese:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from the &amp;sample list that comes with Tithebook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from a &amp;CSV file of &quot;ParishID,ParishName&quot; lines:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no file chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The CSV file with the diocese&apos;s parishes, one &quot;ParishID,ParishName&quot; line each</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the CSV file with the diocese&apos;s parishes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use an &amp;existing database file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uses a database file made earlier, as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A database file made earlier, on this computer or copied from another one. The file is checked first, and is not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try the &amp;demo parish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Makes a demo database file to learn the program on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A demo database file with a sample parish and two years of made-up parishioners, donations and accounts, to learn the program on. Keep the parish&apos;s own books in a new parish database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the help page on setting up Tithebook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes this window; Tithebook offers it again at the next start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parish database files (*.mdb)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Diocese&apos;s Parishes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parish lists (*.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Parish Database File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new database file &quot;%1&quot; is ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Existing Database File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tithebook now uses the database file &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The demo parish is ready in the database file &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists, and is kept as it is.<byte value="xd"/>
<byte value="xd"/>
To work with it, choose &quot;Use an existing database file...&quot;; for a new database file, choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database file ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
File / Configure opens next: it shows the database file and the parish this installation looks after.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTBFundTransaxFrm</name>
    <message>
        <source>Add non-envelope donations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select fund:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select fund for transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter transaction amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select according to transaction type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This transaction is:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggregated donations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fund adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to save this transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add this transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold the mouse pointer over any item on this screen, such as a button or entry box, to find out what it is used for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click when complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This screen enables you to credit a fund with money received other than through envelope donations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 - Select the fund that you want to adjust.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 - Enter the amount of the adjustment. This number can be negative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 - Select the type of adjustment; donations collected anonymously, or from a group, or at a shrine for example, would be aggregated donations. If correcting a previous mistake, select fund adjustment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 - Click Finished button when complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to enter the help sytem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter amount.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTBImportPreview</name>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Separator:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The character between the fields of a line; found from the file&apos;s first line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Encoding:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the file&apos;s letters are written: UTF-8, or Windows-1252 as older spreadsheets save it. Choose the other if names show wrong letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick when the file&apos;s first line names the columns instead of holding a row to bring in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first rows of the file, as they will be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read every row of the file and list the rows that cannot be brought in, with their line and the reason; nothing is stored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rows refused:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each row the check refused: its line in the file and why. Mend them in the spreadsheet and check again, or bring in the others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the help text for this screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store the rows the check accepted, all together: either every one is stored or none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close without bringing anything in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold the mouse pointer over any item on this screen, such as a button or entry box, to find out what it is used for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check that the rows below look as they do in the spreadsheet. If the letters look wrong, choose the other encoding; if the fields run together, the other separator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over each column choose the field it fills, or &apos;Not used&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click &apos;Check&apos; to read the whole file: every row that cannot be brought in is listed with its line and the reason. Nothing is stored yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click &apos;Import&apos; to store the other rows, all together. Cancel stores nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action not permitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv *.txt);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The field that column %1 of the file fills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field of column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click &apos;Check&apos; to read every row of the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the column that fills: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the field that at least one column fills.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has %1 fields where the first line has %2: a field that holds the separator must be in quotes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storing the rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The import was cancelled: nothing was stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First &amp;line holds the headings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over each c&amp;olumn, choose the field it fills (or &quot;Not used&quot;):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every row can be brought in: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows that can be brought in: %1. Refused: %2 (listed below).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows of the file refused, listed in the screen: %1. They will not be brought in.<byte value="xd"/>
<byte value="xd"/>
Bring in the rows that were accepted (%2)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows brought in: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTBInactiveParFrm</name>
    <message>
        <source>Inactive Parishioners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These parishioners have been deleted from the currently active list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save this list of removed parishioners, with every detail the register holds, as a spreadsheet file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as &amp;CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore this parishioner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold the mouse pointer over any item on this screen, such as a button or entry box, to find out what it is used for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The names in the table opposite are those parishioners who have been deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For the sake of preserving historical data, the details are kept, although they are not visible in the active parishioner lists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If a parishioner has been deleted accidentally, select that parishioner from the list opposite, and click the &apos;Restore this parishioner&apos; button. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Their details, including donations will then be available again in the active parishioners list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LastName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FirstName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addr1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EnvNo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTBMainForm</name>
    <message>
        <source>Quillmont Tithebook Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parish: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accounting Period:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter envelopes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillmont Tithebook Software  ·  www.quillmont.ie  ·  support@quillmont.ie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tax &amp;Relief</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set help le&amp;vel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To get more help, click Help / Set help level / Verbose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Configure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parish &amp;Regions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Parishioners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Funds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Accounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Parishioner Contributions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Inactive Parishioners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tax Statistics...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Archived Year...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Envelopes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Transfer to Diocese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Certificates...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Year&apos;s &amp;Donors...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Claim &amp;Worksheet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Claims &amp;Log...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Minimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Basic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verbose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Support details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Questions &amp;&amp; Answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Tithebook.<byte value="xd"/>
<byte value="xd"/>
Before you can start using this program,<byte value="xd"/>
you must complete the following:<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program setup not complete. <byte value="xd"/>
Go to setup and correct the following:<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   The next window creates the database file or finds yours;<byte value="xd"/>
   then choose your parish under File / Configure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Restore your last backup under File / Restore... (File / Configure shows the backup&apos;s name and date), or choose another database file under File / Configure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Close the other copy of Tithebook, then start Tithebook again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; cannot be used safely: %2.<byte value="xd"/>
<byte value="xd"/>
So that nothing more is lost, nothing will be stored in it; what it holds can still be looked at and printed.<byte value="xd"/>
<byte value="xd"/>
Restore your last backup under File / Restore... (File / Configure shows the backup&apos;s name and date).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action not permitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help: Minimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help: Basic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help: Verbose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Choose the database file under File / Configure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup last done:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No data backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last backup dated %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Create ODBC link to database file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Select your parish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database file in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database file damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - archive of %1 (view only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating archive, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive complete, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backing up, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tithebook Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back up cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup complete, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A backup cannot be restored while the archive of %1 is in use.<byte value="xd"/>
<byte value="xd"/>
Choose View / Archived Year... and &quot;Use current year&quot; first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be restored: %2.<byte value="xd"/>
<byte value="xd"/>
The current data has not been changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restoring, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore complete, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bank statement...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Parishioners...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Donations...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Diocese Summary...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every parish&apos;s donations and funds of the accounting year side by side (books on a shared server)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTBPrintRptsDlg</name>
    <message>
        <source>Print Reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parishioners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Detailed (Letters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parish &amp;Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contribution Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Greater or equal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Less than</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is &amp;zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>€</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0.00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a co&amp;mment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Type: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Summary (by account)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Detailed (transactions)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;und</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&amp;ocal/central account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locally &amp;administered only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cen&amp;trally administered only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Detailed (Expenditure)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;One month only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label size: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2x&amp;7 (100x38mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2x&amp;8 (100x33mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page &amp;top margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page &amp;left margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label hei&amp;ght</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label &amp;width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No. labels &amp;down page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No. Labels a&amp;cross page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other label si&amp;zes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to standard la&amp;bels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select by: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Include region on label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Envelope no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last &amp;name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All (Sorted by region)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 - Select group tab at top of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 - Select style and content </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>required in report; not all options </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>will be available, depending on </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type of report selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 - Click &apos;Preview&apos; button if </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>desired, to see how the printed </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>report will look.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 - Click &apos;Print&apos; button to send </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>report to printer. A subset of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pages can be selected at this </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 - Print other reports as </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 - Click &apos;Finished&apos; when </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Select a month&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Select Region&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Select Fund&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Select Account&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an account from the list, or untick Account to print the expenditure of every account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a month from the list, or untick One month only to print the whole year.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address Labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No parishioner matches this selection: there are no labels to print.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the donors</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTBRegionEdit</name>
    <message>
        <source>Add, delete or change parish regions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a parish region by clicking on the name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to create a new region within your parish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to delete the currently selected region - USE WITH CAUTION!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete This</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the help text for this screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish changes and return to main screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold the mouse pointer over any item on this screen to find out what it is used for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a region by clicking &apos;Add New&apos; button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit region name by selecting it from grid and typing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete a region by selecting it and clicking &apos;Delete This&apos; button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click &apos;Finished&apos; button when complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this region?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTBSelectParish</name>
    <message>
        <source>Select Parish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll down the list of Parish Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select yours by clicking on it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then click Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parish %1 selected.<byte value="xd"/>
<byte value="xd"/>
It is important that the correct parish is chosen<byte value="xd"/>
from the start.<byte value="xd"/>
<byte value="xd"/>
If this is correct, click OK.<byte value="xd"/>
If not correct, click Cancel and select the right one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parish selected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTBServerDlg</name>
    <message>
        <source>Where the books are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the database &amp;file (File / Configure names it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The books are kept in one database file on this computer, as a parish office keeps them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On a shared PostgreSQL &amp;server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The books are kept on the diocese&apos;s server, where several offices work at once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Host or socket folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s name on the network, or the folder of its local socket (beginning with /)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s port, 5432 unless its administrator says otherwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database on the server that holds the diocese&apos;s books</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The parish&apos;s login on the server; empty for the computer&apos;s own login name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass&amp;word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only when the server asks for one that your ~/.pgpass file does not hold; kept until Tithebook ends, never stored</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTBStandingOrderDlg</name>
    <message>
        <source>Standing order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envelope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank&apos;s &amp;reference:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reference the bank&apos;s statement shows on this parishioner&apos;s standing order, up to 18 characters; leave it empty for no standing order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fund:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fund the standing order goes to: each credit goes to the fund of this name in the accounting year of its date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each credit on the bank&apos;s statement whose reference is this text, or begins with it, becomes a donation of this envelope on the credit&apos;s date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The parishioner has no standing order: their credits are no longer brought in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No standing order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envelope %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTBTaxStats</name>
    <message>
        <source>View Parish Tax Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parishioners in the file (every parish, active or not):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parishioners with PAYE set:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAYE parishioners with an RSI number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donations of every parish and year, when they total more than €250</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of donations:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total of the donations (€):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tax to claim back, a quarter of the total (€):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finished</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTBTaxYearFrm</name>
    <message>
        <source>Tax Refund: The Year&apos;s Donors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tax &amp;year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tax year (a calendar year) whose gifts are listed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Env. No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envelope holder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print list...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the year&apos;s list of donors of €250 or more in its four groups, or save it as a PDF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificate &amp;letters...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print for every donor without a certificate a letter with the year&apos;s statement and the certificate form filled in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Renewal letters...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print for every enduring certificate (CHY3) whose last year is this tax year a letter with the next certificate&apos;s form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the help text for this screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish changes and return to main screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold the mouse pointer over any item on this screen, such as a button or entry box, to find out what it is used for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the tax year: the donors whose gifts dated in that year come to €250 or more are listed in four groups, each with its total.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;Certified&apos; donors have a certificate for the year and are claimed for on the claim worksheet; &apos;Not certified&apos; donors could be, once they sign one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;Certificate letters&apos; prints for each donor without a certificate the year&apos;s statement of gifts and the certificate form, filled in, ready to sign and return.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;Renewal letters&apos; prints a letter with the next form for each enduring certificate (CHY3) that ends with the year.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not certified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTBTrx2Dc</name>
    <message>
        <source>Transfer funds to Diocese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create an expenditure entry on a parish maintained account to show transfer onwards of funds destined for Diocese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fund to transfer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select which fund you are transfering to diocese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sum to transfer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the amount you need to transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer method: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click if transferring funds by cheque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cheque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If sending a cheque, enter the number here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click if transferring funds by bank transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account to debit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the local account being debited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to create the expenditure entry on the local account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create transfer entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold the mouse pointer over any item on this screen to find out what it is used for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select fund name from the top dropdown box. Only centrally administered funds are available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total fund value to be transfered will be displayed. Select transfer method. If cheque, enter the cheque number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the account to be debited, i.e. the one the funds are currently lodged in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on &apos;Create transfer entry&apos; button. This will make an expenditure record on the debited account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Finished when complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click when complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the fund to transfer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action not permitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no sum to transfer for this fund.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the account to debit.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TaxReliefReports</name>
    <message>
        <source>Env. No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envelope holder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Approved body: %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, RCN %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enduring Certificate (CHY3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for donations to an approved body, tax years %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donor&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PPS number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Approved body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body&apos;s CHY number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First tax year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I state that I have made, or will make, donations to the approved body named above in the tax year %1 and in each of the four following tax years, and that I am content that the body claims the refund of tax on them. I understand that this certificate covers the tax years %1 to %2, that I may cancel it at any time, and that the refund is claimed only for a year in which my donations come to %3 or more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not certified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associated with the body (relief limited to 10% of their income)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over %1 (relief on %1 only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tax Refund: Donors of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gifts of %1 or more dated in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 donors of %2 or more, together %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Claim Worksheet for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Claims for %1 must go in by 31/12/%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Env.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ass.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Claim: %1 donors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank you for your gifts to the parish. Those dated in %1 came to %2. Because they came to %3 or more, the parish can claim a refund of the tax you paid on them, at no cost to you, once you sign a certificate. The form overleaf is filled in with what the parish holds: please check it, add your PPS number where it is blank, sign and date it, and return it to the parish office. It covers %1 and the four following years.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dear %1,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank you for the enduring certificate you signed, which lets the parish claim a refund of the tax you paid on your gifts. It covers the tax years %1 to %2, and so ends with %2. If you are content to go on, please check the new certificate overleaf, sign and date it, and return it to the parish office; it covers %3 to %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With thanks,</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TaxYear</name>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the donor&apos;s name as it is signed on the certificate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first tax year of a certificate cannot be before %1, when the scheme began to pay the refund to the parish.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a PPS number: type its seven digits and its letters, as in 1234567T or 1234567FA, or leave the box empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A certificate cannot be cancelled before it was signed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A CHY4 cannot be used for %1: the donor&apos;s CHY3 covers %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The envelope already has a %1 for %2: one certificate covers a tax year.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransactionStore</name>
    <message>
        <source>Direct debit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This transaction was changed or deleted by someone else after it was shown here, so your change has not been stored. What is stored now is shown: make your change again if it is still needed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YearEnd</name>
    <message>
        <source>Action not permitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; failed its check: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; does not hold the same funds, donations and transactions of %2 and before as the current file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create archive for %1 and before?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Archive for %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive is already up to date<byte value="xd"/>
<byte value="xd"/>
The next year to be archived is %1: a year is archived when the accounting year is two past it, so %1 can be archived once the accounting year is %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Archive for years %1 to %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An archive cannot be made while the archive of %1 is in use.<byte value="xd"/>
<byte value="xd"/>
Choose View / Archived Year... and &quot;Use current year&quot; first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; does not end in &quot;.mdb&quot;, so no archive can be named after it.<byte value="xd"/>
<byte value="xd"/>
No archive has been made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive of %1 already exists as &quot;%2&quot;.<byte value="xd"/>
<byte value="xd"/>
No archive has been made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current data holds nothing of %1 or before: the archive of %2 holds those years already, so an archive of %1 would be empty.<byte value="xd"/>
<byte value="xd"/>
No archive has been made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording the archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No archive has been made; the current data has not been changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying the database file to the archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removing the later years from the archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking the archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; could not be written: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Putting the archive in place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removing the archived years from the current file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-use envelope number %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive parishioner %1 %2 has no current donation information.<byte value="xd"/>
Deletion will allow re-use of this envelope number.<byte value="xd"/>
<byte value="xd"/>
Warning: This change cannot be undone.<byte value="xd"/>
<byte value="xd"/>
Do you wish to delete this parishioner?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none of them are there.<byte value="xd"/>
<byte value="xd"/>
The list of archives is now empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only %1 of them are there (%2).<byte value="xd"/>
<byte value="xd"/>
The list of archives now holds those</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings counted %1 archives, but the entries of %2; no file has been changed. An archive file that is no longer listed stays where it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finishing the archive of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive of %1 was interrupted before its years were removed from the current data.<byte value="xd"/>
<byte value="xd"/>
They have now been removed; the archive &quot;%2&quot; holds them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive of this parish&apos;s years is being made at another desk on %1 at this moment.<byte value="xd"/>
<byte value="xd"/>
No archive has been made here; try again once it has finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive of %1 already exists in %2.<byte value="xd"/>
<byte value="xd"/>
No archive has been made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying the parish&apos;s years to the archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive of %1 in %2 does not hold the same funds, donations and transactions of %1 and before as the current data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removing the archived years from the current data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive of %1 could not be written in %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YearList</name>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tithebook-setup</name>
    <message>
        <source>Nothing was installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See tithebook-setup --help.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
