<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Fixture</name>
    <message>
        <location filename="src/texts.cpp" line="+8"/>
        <source>Hello</source>
        <translation>Hallo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 records in %2</source>
        <translation>%2 enthält %1 Datensätze</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The &quot;%s&quot; must be %s!</source>
        <translation>&quot;%s&quot; muss %s sein!</translation>
    </message>
</context>
</TS>
