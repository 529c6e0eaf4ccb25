<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ga">
<!-- A stand-in Irish translation of two texts: one from a form, one set in code. -->
<context>
    <name>TSelArchYr</name>
    <message>
        <source>View Archived Year</source>
        <translation>Féach ar Bhliain Chartlannaithe</translation>
    </message>
    <message>
        <source>No Archived years available.</source>
        <translation>Níl aon bhliain chartlannaithe ar fáil.</translation>
    </message>
</context>
</TS>
