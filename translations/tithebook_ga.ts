<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ga_IE">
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
    <name>QObject</name>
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
</context>
<context>
    <name>TBEditAccFm</name>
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
</context>
<context>
    <name>TBEditFundForm</name>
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
</context>
<context>
    <name>TBEditTextDlg</name>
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
</context>
</TS>
