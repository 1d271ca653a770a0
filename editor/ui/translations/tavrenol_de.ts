<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Backups</name>
    <message>
        <location filename="../../session/Backups.cpp" line="+29"/>
        <source>the old file could not be kept as a backup (%1)</source>
        <translation>die alte Datei konnte nicht als Sicherung aufbewahrt werden (%1)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>&quot;%1&quot; is no file the editor opens.</source>
        <translation>„%1“ ist keine Datei, die der Editor öffnet.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The backup &quot;%1&quot; could not be read.
%2</source>
        <translation>Die Sicherung „%1“ konnte nicht gelesen werden.
%2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Restore Backup</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Restored the backup of %1</source>
        <translation>Sicherung von %1 wiederhergestellt</translation>
    </message>
</context>
<context>
    <name>Bridge</name>
    <message>
        <location filename="../../bridge/ImageBridge.cpp" line="+133"/>
        <source>the library does not start with the template&apos;s limits: tables %1, views %2, storages %3</source>
        <translation>die Bibliothek startet nicht mit den Grenzen der Vorlage: Tabellen %1, Ansichten %2, Speicher %3</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the template lets the library hold %1 tables; this is table %2</source>
        <translation>die Vorlage lässt die Bibliothek %1 Tabellen führen; dies ist Tabelle %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the library refuses it with status %1</source>
        <translation>die Bibliothek weist es mit Status %1 zurück</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>the library refuses the block with status %1</source>
        <translation>die Bibliothek weist den Block mit Status %1 zurück</translation>
    </message>
    <message>
        <location line="+180"/>
        <source>the image holds no records</source>
        <translation>das Abbild enthält keine Datensätze</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>none of the image&apos;s %1 records belongs to a root table of the template</source>
        <translation>keiner der %1 Datensätze des Abbilds gehört zu einer Stammtabelle der Vorlage</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Imported Tables:</source>
        <translation>Importierte Tabellen:</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Saved Tables:</source>
        <translation>Gespeicherte Tabellen:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>the image is larger than the template&apos;s largest image size (%1 bytes)</source>
        <translation>das Abbild ist größer als das größte Abbild der Vorlage (%1 Bytes)</translation>
    </message>
    <message>
        <location filename="../../bridge/ImageProbe.cpp" line="+40"/>
        <source>the file does not begin with &quot;DAOL&quot;: it is not a database image</source>
        <translation>die Datei beginnt nicht mit &quot;DAOL&quot;: sie ist kein Datenbankabbild</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the file shrank while it was read</source>
        <translation>die Datei ist beim Lesen geschrumpft</translation>
    </message>
    <message>
        <location line="+152"/>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file ends at byte %1; the header needs %2</source>
        <translation>die Datei endet bei Byte %1; der Kopf braucht %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 holds %2 bytes, fewer than a table&apos;s head (%3)</source>
        <translation>%1 enthält %2 Bytes, weniger als ein Tabellenkopf (%3)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 lists %2 sections, more than the %3 a table has</source>
        <translation>%1 führt %2 Abschnitte auf, mehr als die %3 einer Tabelle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the image&apos;s table %1 holds up to %2 records, the template&apos;s up to %3</source>
        <translation>Tabelle %1 des Abbilds fasst bis zu %2 Datensätze, die der Vorlage bis zu %3</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>section %1 of %2 runs past the block&apos;s end (to byte %3 of %4)</source>
        <translation>Abschnitt %1 von %2 reicht über das Blockende hinaus (bis Byte %3 von %4)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the image&apos;s records of %1 are %2 bytes long, the template&apos;s are %3</source>
        <translation>die Datensätze von %1 sind im Abbild %2 Bytes lang, in der Vorlage %3</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>the header&apos;s version tag is %1, the library&apos;s is &quot;KV02&quot;</source>
        <translation>die Versionskennung des Kopfs ist %1, die der Bibliothek &quot;KV02&quot;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the image&apos;s storage is %1, the template&apos;s is %2</source>
        <translation>der Speicher des Abbilds ist %1, der der Vorlage %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the image is compressed, the template&apos;s is not</source>
        <translation>das Abbild ist komprimiert, das der Vorlage nicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the image is not compressed, the template&apos;s is</source>
        <translation>das Abbild ist nicht komprimiert, das der Vorlage schon</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the header&apos;s compress flag is %1, the template&apos;s is %2</source>
        <translation>das Kompressionskennzeichen des Kopfs ist %1, das der Vorlage %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the header&apos;s stamp is %1, the template&apos;s is %2</source>
        <translation>der Stempel des Kopfs ist %1, der der Vorlage %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>the header fails its CRC check</source>
        <translation>der Kopf besteht die CRC-Prüfung nicht</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the image&apos;s item table is empty</source>
        <translation>die Eintragstabelle des Abbilds ist leer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the image&apos;s item table names only %1</source>
        <translation>die Eintragstabelle des Abbilds nennt nur %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>block %1 (%2)</source>
        <translation>Block %1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the item table places %1 impossibly: %2 bytes at byte %3</source>
        <translation>die Eintragstabelle legt %1 unmöglich ab: %2 Bytes bei Byte %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file ends at byte %1; the item table needs %2</source>
        <translation>die Datei endet bei Byte %1; die Eintragstabelle braucht %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the item table gives %1 %2 stored bytes for %3 bytes of contents</source>
        <translation>die Eintragstabelle gibt %1 %2 gespeicherte Bytes für %3 Bytes Inhalt</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 fails its CRC check</source>
        <translation>%1 besteht die CRC-Prüfung nicht</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 claims %2 bytes of contents, more than any table holds</source>
        <translation>%1 gibt %2 Bytes Inhalt an, mehr als eine Tabelle fasst</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 does not decompress</source>
        <translation>%1 lässt sich nicht entpacken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 decompresses to %2 bytes, its item says %3</source>
        <translation>%1 entpackt zu %2 Bytes, sein Eintrag nennt %3</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 does not begin with &quot;DAOL&quot;</source>
        <translation>%1 beginnt nicht mit &quot;DAOL&quot;</translation>
    </message>
</context>
<context>
    <name>Channels</name>
    <message>
        <location filename="../../session/ChannelPlanList.cpp" line="+75"/>
        <source>Favourite</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Parental Lock</source>
        <translation>Kindersicherung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <location line="+159"/>
        <source>Set %1</source>
        <translation>%1 setzen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Clear %1</source>
        <translation>%1 löschen</translation>
    </message>
    <message>
        <location filename="../ChannelListModel.cpp" line="+180"/>
        <source>Renumber Channels</source>
        <translation>Kanäle umnummerieren</translation>
    </message>
    <message>
        <location filename="../ChannelPlanPane.cpp" line="+78"/>
        <source>Moving these rows renumbers %1 channels:</source>
        <translation>Das Verschieben dieser Zeilen nummeriert %1 Kanäle um:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Renumber them?</source>
        <translation>Umnummerieren?</translation>
    </message>
</context>
<context>
    <name>Exchange</name>
    <message>
        <location filename="../../exchange/IniSatelliteList.cpp" line="+288"/>
        <source>position &quot;%1&quot;</source>
        <translation>Position &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+3"/>
        <location line="+3"/>
        <source>position %1</source>
        <translation>Position %1</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>system %1</source>
        <translation>System %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>modulation %1</source>
        <translation>Modulation %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>; %1 value not held: </source>
        <translation>; %1 Wert nicht übernommen: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>; %1 values not held: </source>
        <translation>; %1 Werte nicht übernommen: </translation>
    </message>
    <message>
        <location line="+34"/>
        <source>FEC &quot;%1&quot;</source>
        <translation>FEC &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FEC %1</source>
        <translation>FEC %1</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>stream id %1</source>
        <translation>Stream-ID %1</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>More than %1 entries, twice what the template holds.</source>
        <translation>Mehr als %1 Einträge, doppelt so viele, wie die Vorlage aufnimmt.</translation>
    </message>
    <message>
        <location line="+48"/>
        <location filename="../../exchange/XmlSatelliteList.cpp" line="+131"/>
        <location filename="../../exchange/workbook/WorkbookImport.cpp" line="+209"/>
        <source>Imported Tables: </source>
        <translation>Importierte Tabellen: </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The file is too large: larger than %1 MiB.</source>
        <translation>Die Datei ist zu groß: größer als %1 MiB.</translation>
    </message>
    <message>
        <location filename="../../exchange/IniSatelliteList.h" line="+21"/>
        <source>Found not valid satellite information</source>
        <translation>Ungültige Satellitendaten gefunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to insert satellite information!</source>
        <translation>Satellitendaten konnten nicht eingefügt werden!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Found not valid transponder information!</source>
        <translation>Ungültige Transponderdaten gefunden!</translation>
    </message>
    <message>
        <location filename="../../exchange/XmlSatelliteList.cpp" line="+156"/>
        <source>Satellite:%1 &quot;%2&quot; must be %3</source>
        <translation>Satellit:%1 &quot;%2&quot; muss %3 sein</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&quot;%1&quot; has room for %2 records: the first %3 of the list were read, the other %4 left out.</source>
        <translation>&quot;%1&quot; hat Platz für %2 Datensätze: die ersten %3 der Liste wurden gelesen, die übrigen %4 ausgelassen.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>%1
line %2: %3</source>
        <translation>%1
Zeile %2: %3</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>larger than %1 MiB</source>
        <translation>größer als %1 MiB</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file could not be read</source>
        <translation>die Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <location filename="../../exchange/XmlSatelliteList.h" line="+25"/>
        <source>Failed to open the xml data file!</source>
        <translation>Die XML-Datendatei konnte nicht geöffnet werden!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to read the xml data file!</source>
        <translation>Die XML-Datendatei konnte nicht gelesen werden!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid the XML file!</source>
        <translation>Ungültige XML-Datei!</translation>
    </message>
    <message>
        <location filename="../../exchange/workbook/Workbook.h" line="+17"/>
        <source>Invalid excel file</source>
        <translation>Ungültige Excel-Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid parameter!</source>
        <translation>Ungültiger Parameter!</translation>
    </message>
    <message>
        <location filename="../../exchange/workbook/WorkbookExport.cpp" line="+249"/>
        <source>Failed to write the workbook &quot;%1&quot;
%2</source>
        <translation>Die Arbeitsmappe &quot;%1&quot; konnte nicht geschrieben werden
%2</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>1 record repeats the record before it in every exported column and will read back merged into it.</source>
        <translation>1 Datensatz wiederholt in jeder exportierten Spalte den Datensatz davor und wird beim Einlesen mit ihm zusammengeführt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 records repeat the record before them in every exported column and will read back merged into it.</source>
        <translation>%1 Datensätze wiederholen in jeder exportierten Spalte den Datensatz davor und werden beim Einlesen mit ihm zusammengeführt.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>1 record has no exported value and will not read back.</source>
        <translation>1 Datensatz hat keinen exportierten Wert und wird nicht wieder eingelesen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 records have no exported value and will not read back.</source>
        <translation>%1 Datensätze haben keinen exportierten Wert und werden nicht wieder eingelesen.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>the field &quot;%1&quot; has no valid column</source>
        <translation>das Feld &quot;%1&quot; hat keine gültige Spalte</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the template has no root table for the worksheet &quot;%1&quot;</source>
        <translation>die Vorlage hat keine Stammtabelle für das Arbeitsblatt &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../../exchange/workbook/WorkbookImport.cpp" line="-131"/>
        <source>Row:%1 &quot;%2&quot; must be %3</source>
        <translation>Zeile:%1 &quot;%2&quot; muss %3 sein</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Failed to open the workbook &quot;%1&quot;
%2</source>
        <translation>Die Arbeitsmappe &quot;%1&quot; konnte nicht geöffnet werden
%2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The workbook &quot;%1&quot; has no worksheet named &quot;%2&quot;</source>
        <translation>Die Arbeitsmappe &quot;%1&quot; hat kein Arbeitsblatt namens &quot;%2&quot;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Failed to read the workbook &quot;%1&quot;
%2</source>
        <translation>Die Arbeitsmappe &quot;%1&quot; konnte nicht gelesen werden
%2</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/BroadcastExport.cpp" line="+229"/>
        <source>Nothing to export: no transponders.</source>
        <translation>Nichts zu exportieren: keine Transponder.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+16"/>
        <source>transponders without services</source>
        <translation>Transponder ohne Dienste</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>channel numbers given twice</source>
        <translation>doppelt vergebene Kanalnummern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>names with &quot;,&quot; or &quot;;&quot;</source>
        <translation>Namen mit &quot;,&quot; oder &quot;;&quot;</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>names with &quot;]&quot;</source>
        <translation>Namen mit &quot;]&quot;</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+130"/>
        <location line="+23"/>
        <source>%1 %2 has no choice in %3</source>
        <translation>%1 %2 hat keine Auswahl in %3</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>%1 %2 is outside %3&apos;s range %4</source>
        <translation>%1 %2 liegt außerhalb des Bereichs %4 von %3</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>no frequency field</source>
        <translation>kein Frequenzfeld</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>frequency %1 is outside %2&apos;s range %3</source>
        <translation>Frequenz %1 liegt außerhalb des Bereichs %3 von %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>frequency %1 is outside %2&apos;s range</source>
        <translation>Frequenz %1 liegt außerhalb des Bereichs von %2</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>No template is loaded.</source>
        <translation>Es ist keine Vorlage geladen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: nothing imported. The template lacks the roles this import needs: %2</source>
        <translation>%1: nichts importiert. Der Vorlage fehlen die Rollen, die dieser Import braucht: %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>repeats line %1</source>
        <translation>wiederholt Zeile %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its transponder was left out: %1</source>
        <translation>sein Transponder wurde ausgelassen: %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Imported from %1: %2, %3 (%4), %5 (%6)</source>
        <comment>import summary: the file, then the counts</comment>
        <translation>Importiert aus %1: %2, %3 (%4), %5 (%6)</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln delivery record(s)</source>
        <translation>
            <numerusform>%Ln Datensatz eines Übertragungssystems</numerusform>
            <numerusform>%Ln Datensätze der Übertragungssysteme</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln transponder(s)</source>
        <translation>
            <numerusform>%Ln Transponder</numerusform>
            <numerusform>%Ln Transponder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln found</source>
        <comment>transponders already there</comment>
        <translation>
            <numerusform>%Ln gefunden</numerusform>
            <numerusform>%Ln gefunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln service(s)</source>
        <translation>
            <numerusform>%Ln Dienst</numerusform>
            <numerusform>%Ln Dienste</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln updated</source>
        <comment>services already there</comment>
        <translation>
            <numerusform>%Ln aktualisiert</numerusform>
            <numerusform>%Ln aktualisiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>; %Ln entr(y|ies) repeat(s|) an earlier one</source>
        <translation>
            <numerusform>; %Ln Eintrag wiederholt einen früheren</numerusform>
            <numerusform>; %Ln Einträge wiederholen einen früheren</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>no table</source>
        <translation>keine Tabelle</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>a %1 chain</source>
        <translation>eine Kette für %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>a service table under %1</source>
        <translation>eine Dienst-Tabelle unter %1</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>no room: %1 holds %2 records</source>
        <translation>kein Platz: %1 fasst %2 Datensätze</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>no orbital position: the list names no satellite</source>
        <translation>keine Orbitposition: die Liste nennt keinen Satelliten</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>longitude</source>
        <translation>Längengrad</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1 &quot;%2&quot; named &quot;%3&quot;: another record has its name</source>
        <translation>%1 &quot;%2&quot; als &quot;%3&quot; benannt: ein anderer Datensatz trägt diesen Namen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the delivery record could not be made</source>
        <translation>der Datensatz des Übertragungssystems konnte nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>polarization</source>
        <translation>Polarisation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>symbol rate</source>
        <translation>Symbolrate</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/BroadcastFields.cpp" line="+213"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+4"/>
        <source>FEC</source>
        <translation>FEC</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+2"/>
        <source>system</source>
        <translation>System</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/BroadcastFields.cpp" line="+1"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+3"/>
        <source>modulation</source>
        <translation>Modulation</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+14"/>
        <source>stream id</source>
        <translation>Stream-ID</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+3"/>
        <source>PLS mode</source>
        <translation>PLS-Modus</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>PLS code</source>
        <translation>PLS-Code</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/BroadcastFields.cpp" line="-63"/>
        <source>services</source>
        <translation>Dienste</translation>
    </message>
    <message>
        <location line="+60"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="-17"/>
        <source>pilot</source>
        <translation>Pilot</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+3"/>
        <source>roll-off</source>
        <translation>Roll-off</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+4"/>
        <source>inversion</source>
        <translation>Inversion</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+13"/>
        <source>bandwidth</source>
        <translation>Bandbreite</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+3"/>
        <source>transmission mode</source>
        <translation>Übertragungsmodus</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+4"/>
        <source>guard interval</source>
        <translation>Schutzintervall</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+4"/>
        <source>hierarchy</source>
        <translation>Hierarchie</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+4"/>
        <source>PLP id</source>
        <translation>PLP-ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>provider</source>
        <translation>Anbieter</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>audio languages</source>
        <translation>Audiosprachen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>audio PIDs past the first</source>
        <translation>weitere Audio-PIDs nach der ersten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CA ids (kept as scrambled)</source>
        <translation>CA-IDs (als verschlüsselt übernommen)</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>%1 (%2 record)</source>
        <translation>%1 (%2 Datensatz)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 (%2 records)</source>
        <translation>%1 (%2 Datensätze)</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+19"/>
        <source>delivery system %1 has no place in this template</source>
        <translation>das Übertragungssystem %1 hat in dieser Vorlage keinen Platz</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>the transponder could not be made</source>
        <translation>der Transponder konnte nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+99"/>
        <source>value left out: %1</source>
        <translation>Wert ausgelassen: %1</translation>
    </message>
    <message>
        <location line="-80"/>
        <source>no service id</source>
        <translation>keine Dienst-ID</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>repeats the service of line %1</source>
        <translation>wiederholt den Dienst aus Zeile %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>service id</source>
        <translation>Dienst-ID</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>service type</source>
        <translation>Diensttyp</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>video PID</source>
        <translation>Video-PID</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/BroadcastFields.cpp" line="-71"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+2"/>
        <source>video type</source>
        <translation>Videotyp</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+7"/>
        <source>audio PID</source>
        <translation>Audio-PID</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/BroadcastFields.cpp" line="+1"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+1"/>
        <source>audio type</source>
        <translation>Audiotyp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PCR PID</source>
        <translation>PCR-PID</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+6"/>
        <source>teletext PID</source>
        <translation>Videotext-PID</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+2"/>
        <source>scrambled</source>
        <translation>verschlüsselt</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+3"/>
        <source>channel number</source>
        <translation>Kanalnummer</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+13"/>
        <source>the service could not be made</source>
        <translation>der Dienst konnte nicht angelegt werden</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/BroadcastList.cpp" line="+220"/>
        <source>the file is larger than any channel list (%1 MiB at most)</source>
        <translation>die Datei ist größer als jede Kanalliste (höchstens %1 MiB)</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+4"/>
        <source>binary data, not a scan table or channel list</source>
        <translation>Binärdaten, keine Scan-Tabelle oder Kanalliste</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>not a scan table or channel list (DVBv5, channel, zap or VDR)</source>
        <translation>keine Scan-Tabelle oder Kanalliste (DVBv5, channel, zap oder VDR)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: no transponder or service could be read</source>
        <translation>%1: kein Transponder und kein Dienst konnte gelesen werden</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1: cannot be read, or larger than any channel list (%2 MiB at most)</source>
        <translation>%1: nicht lesbar oder größer als jede Kanalliste (höchstens %2 MiB)</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/LibDvbFiles.cpp" line="+246"/>
        <source>characters a scan table line cannot hold</source>
        <translation>Zeichen, die eine Zeile einer Scan-Tabelle nicht aufnehmen kann</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unknown delivery system &quot;%1&quot;</source>
        <translation>unbekanntes Übertragungssystem &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 values, more than a scan table line has</source>
        <translation>%1 Werte, mehr als eine Zeile einer Scan-Tabelle hat</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+58"/>
        <source>value &quot;%1...&quot; too long</source>
        <translation>Wert &quot;%1...&quot; zu lang</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>a value outside any [section]</source>
        <translation>ein Wert außerhalb jeder [Sektion]</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+4"/>
        <source>not a KEY = value line</source>
        <translation>keine Zeile der Form KEY = Wert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>characters %1 cannot hold</source>
        <translation>Zeichen, die %1 nicht aufnehmen kann</translation>
    </message>
    <message>
        <location line="-150"/>
        <source>value of %1 too long</source>
        <translation>Wert von %1 zu lang</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+124"/>
        <location line="+2"/>
        <source>%1 takes a number, not &quot;%2&quot;</source>
        <translation>%1 verlangt eine Zahl, nicht &quot;%2&quot;</translation>
    </message>
    <message>
        <location line="-121"/>
        <source>%1 takes numbers, not &quot;%2&quot;</source>
        <translation>%1 verlangt Zahlen, nicht &quot;%2&quot;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>more than %1 numbers for %2</source>
        <translation>mehr als %1 Zahlen für %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&quot;%1&quot; is not a value %2 takes</source>
        <translation>&quot;%1&quot; ist kein Wert, den %2 annimmt</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>%1: more than %2 entries, twice what the template holds</source>
        <translation>%1: mehr als %2 Einträge, das Doppelte dessen, was die Vorlage fasst</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>unknown key %1</source>
        <translation>unbekannter Schlüssel %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>more than %1 settings in one entry</source>
        <translation>mehr als %1 Einstellungen in einem Eintrag</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 fields where a zap line has 6, 7, 8, 9 or 13</source>
        <translation>%1 Felder, wo eine zap-Zeile 6, 7, 8, 9 oder 13 hat</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 fields where this list has %2</source>
        <translation>%1 Felder, wo diese Liste %2 hat</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>characters a zap line cannot hold</source>
        <translation>Zeichen, die eine zap-Zeile nicht aufnehmen kann</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>field %1 takes a number, not &quot;%2&quot;</source>
        <translation>Feld %1 verlangt eine Zahl, nicht &quot;%2&quot;</translation>
    </message>
    <message>
        <location line="+217"/>
        <source>no delivery system</source>
        <translation>kein Übertragungssystem</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>no frequency</source>
        <translation>keine Frequenz</translation>
    </message>
    <message>
        <location line="+202"/>
        <source>The DVB library writes DVBv5, scan table and zap files only.</source>
        <translation>Die DVB-Bibliothek schreibt nur DVBv5-, Suchlauf- und Zap-Dateien.</translation>
    </message>
    <message>
        <location line="+65"/>
        <location line="+27"/>
        <source>The DVB library could not write the list.</source>
        <translation>Die DVB-Bibliothek konnte die Liste nicht schreiben.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The DVB library could not write the list: %1</source>
        <translation>Die DVB-Bibliothek konnte die Liste nicht schreiben: %1</translation>
    </message>
    <message>
        <location line="-88"/>
        <source>Out of memory.</source>
        <translation>Nicht genügend Arbeitsspeicher.</translation>
    </message>
    <message>
        <location line="-424"/>
        <source>polarization &quot;%1&quot; is not H, V, L or R</source>
        <translation>Polarisation &quot;%1&quot; ist nicht H, V, L oder R</translation>
    </message>
    <message>
        <location line="+524"/>
        <source>%1: not a format the DVB library reads</source>
        <translation>%1: kein Format, das die DVB-Bibliothek liest</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: no zap line could be read</source>
        <translation>%1: keine zap-Zeile konnte gelesen werden</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1: no room to hand the file to the DVB library</source>
        <translation>%1: kein Platz, um die Datei an die DVB-Bibliothek zu übergeben</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: the DVB library cannot read it</source>
        <translation>%1: die DVB-Bibliothek kann sie nicht lesen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: the DVB library cannot read it (%2)</source>
        <translation>%1: die DVB-Bibliothek kann sie nicht lesen (%2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>refused by the DVB library</source>
        <translation>von der DVB-Bibliothek abgelehnt</translation>
    </message>
    <message>
        <location filename="../../exchange/workbook/WorkbookReader.cpp" line="+126"/>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the file is neither an .xlsx nor an .xls workbook</source>
        <translation>die Datei ist weder eine .xlsx- noch eine .xls-Arbeitsmappe</translation>
    </message>
    <message>
        <location filename="../../exchange/workbook/WorkbookWriter.cpp" line="+149"/>
        <source>the name is not a file name</source>
        <translation>der Name ist kein Dateiname</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the worksheet &quot;%1&quot; cannot be added: %2</source>
        <translation>das Arbeitsblatt &quot;%1&quot; kann nicht hinzugefügt werden: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+248"/>
        <source>no workbook</source>
        <translation>keine Arbeitsmappe</translation>
    </message>
    <message>
        <location line="-246"/>
        <source>a name has 1 to 31 characters</source>
        <translation>ein Name hat 1 bis 31 Zeichen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a name has none of []:*?/\</source>
        <translation>ein Name enthält keines der Zeichen []:*?/\</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a name neither starts nor ends with &apos;</source>
        <translation>ein Name beginnt und endet nicht mit &apos;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the workbook has a worksheet of that name</source>
        <translation>die Arbeitsmappe hat schon ein Arbeitsblatt dieses Namens</translation>
    </message>
    <message>
        <location line="+61"/>
        <location filename="../../exchange/workbook/XlsReader.cpp" line="+250"/>
        <location filename="../../exchange/workbook/XlsxReader.cpp" line="+295"/>
        <source>no such worksheet</source>
        <translation>kein solches Arbeitsblatt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>more rows than a worksheet holds</source>
        <translation>mehr Zeilen, als ein Arbeitsblatt fasst</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the rows of a worksheet must come in order</source>
        <translation>die Zeilen eines Arbeitsblatts müssen der Reihe nach kommen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>column %1 lies outside a worksheet</source>
        <translation>Spalte %1 liegt außerhalb eines Arbeitsblatts</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a text is longer than the 32,767 characters a cell holds</source>
        <translation>ein Text ist länger als die 32.767 Zeichen, die eine Zelle fasst</translation>
    </message>
    <message>
        <location filename="../../exchange/workbook/XlsReader.cpp" line="-219"/>
        <source>the file cannot be opened</source>
        <translation>die Datei lässt sich nicht öffnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is damaged (crafted)</source>
        <translation>sie ist beschädigt (präpariert)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is protected by a password</source>
        <translation>sie ist durch ein Kennwort geschützt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is damaged or not a workbook (error %1)</source>
        <translation>sie ist beschädigt oder keine Arbeitsmappe (Fehler %1)</translation>
    </message>
    <message>
        <location line="+150"/>
        <source>reading it takes too long</source>
        <translation>das Lesen dauert zu lange</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it is too large</source>
        <translation>sie ist zu groß</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>it is damaged (its reader stopped)</source>
        <translation>sie ist beschädigt (ihr Leseprozess brach ab)</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+12"/>
        <source>worksheet &quot;%1&quot; cannot be read</source>
        <translation>Arbeitsblatt &quot;%1&quot; kann nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>it is damaged (its reader sent no usable answer)</source>
        <translation>sie ist beschädigt (ihr Leseprozess lieferte keine brauchbare Antwort)</translation>
    </message>
    <message>
        <location filename="../../exchange/workbook/XlsxReader.cpp" line="-54"/>
        <source>its workbook part is not well-formed</source>
        <translation>ihr Arbeitsmappen-Teil ist nicht wohlgeformt</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>its workbook relationships are not well-formed</source>
        <translation>die Beziehungen ihrer Arbeitsmappe sind nicht wohlgeformt</translation>
    </message>
    <message>
        <location line="+242"/>
        <source>its shared strings are damaged or too many</source>
        <translation>ihre gemeinsamen Zeichenfolgen sind beschädigt oder zu zahlreich</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>it has no part &quot;%1&quot;</source>
        <translation>ihr fehlt der Teil &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>its part &quot;%1&quot; cannot be read</source>
        <translation>ihr Teil &quot;%1&quot; kann nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+27"/>
        <source>its part &quot;%1&quot; is too large</source>
        <translation>ihr Teil &quot;%1&quot; ist zu groß</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>its part &quot;%1&quot; cannot be read: %2</source>
        <translation>ihr Teil &quot;%1&quot; kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>its part &quot;%1&quot; is damaged: %2</source>
        <translation>ihr Teil &quot;%1&quot; ist beschädigt: %2</translation>
    </message>
    <message>
        <location line="+80"/>
        <location line="+14"/>
        <source>it is not a readable zip container: %1</source>
        <translation>sie ist kein lesbarer ZIP-Container: %1</translation>
    </message>
    <message>
        <location filename="../../exchange/xml/XmlStream.cpp" line="+33"/>
        <source>the element &lt;%1&gt; is not closed</source>
        <translation>das Element &lt;%1&gt; ist nicht geschlossen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the document is empty</source>
        <translation>das Dokument ist leer</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>text after the last element</source>
        <translation>Text nach dem letzten Element</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>a declaration stands after the document&apos;s start</source>
        <translation>eine Deklaration steht nach dem Anfang des Dokuments</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a declaration is not closed</source>
        <translation>eine Deklaration ist nicht geschlossen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a comment is not closed</source>
        <translation>ein Kommentar ist nicht geschlossen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a CDATA section is not closed</source>
        <translation>ein CDATA-Abschnitt ist nicht geschlossen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a &quot;&lt;!&quot; section is not closed</source>
        <translation>ein &quot;&lt;!&quot;-Abschnitt ist nicht geschlossen</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>a tag without a name</source>
        <translation>ein Tag ohne Namen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the tag &lt;%1&gt; is not closed</source>
        <translation>das Tag &lt;%1&gt; ist nicht geschlossen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>unexpected characters in the tag &lt;%1&gt;</source>
        <translation>unerwartete Zeichen im Tag &lt;%1&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the attribute &quot;%1&quot; has no value</source>
        <translation>das Attribut &quot;%1&quot; hat keinen Wert</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the value of &quot;%1&quot; is not quoted</source>
        <translation>der Wert von &quot;%1&quot; steht nicht in Anführungszeichen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the value of &quot;%1&quot; is not closed</source>
        <translation>der Wert von &quot;%1&quot; ist nicht geschlossen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the tag &lt;%1&gt; has more than %2 attributes</source>
        <translation>das Tag &lt;%1&gt; hat mehr als %2 Attribute</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the tag &lt;%1&gt; repeats the attribute &quot;%2&quot;</source>
        <translation>das Tag &lt;%1&gt; wiederholt das Attribut &quot;%2&quot;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the end tag &lt;/%1&gt; does not close &lt;%2&gt;</source>
        <translation>das End-Tag &lt;/%1&gt; schließt nicht &lt;%2&gt;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>elements nested deeper than %1</source>
        <translation>Elemente tiefer verschachtelt als %1</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/VdrChannels.cpp" line="+200"/>
        <source>%1 fields where a channel line has 13</source>
        <translation>%1 Felder, wo eine Kanalzeile 13 hat</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no source</source>
        <translation>keine Quelle</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>source %1 names no orbital position</source>
        <translation>die Quelle %1 nennt keine Orbitposition</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+4"/>
        <location line="+4"/>
        <location line="+6"/>
        <source>unknown source %1</source>
        <translation>unbekannte Quelle %1</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>an IPTV channel, not a broadcast one</source>
        <translation>ein IPTV-Kanal, kein Rundfunkkanal</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>frequency %1 is not a number</source>
        <translation>Frequenz %1 ist keine Zahl</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>symbol rate %1 is not a number</source>
        <translation>Symbolrate %1 ist keine Zahl</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>teletext PID %1</source>
        <translation>Videotext-PID %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CA id %1 is not a hexadecimal number</source>
        <translation>CA-ID %1 ist keine Hexadezimalzahl</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>service id %1 is not a number</source>
        <translation>Dienst-ID %1 ist keine Zahl</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>network id %1 is not a number</source>
        <translation>Netzwerk-ID %1 ist keine Zahl</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>transport stream id %1 is not a number</source>
        <translation>Transportstrom-ID %1 ist keine Zahl</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>parameters %1 cannot be read</source>
        <translation>Parameter %1 sind nicht lesbar</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>no name</source>
        <translation>kein Name</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>video PID %1 cannot be read</source>
        <translation>Video-PID %1 ist nicht lesbar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PCR PID %1 cannot be read</source>
        <translation>PCR-PID %1 ist nicht lesbar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>video type %1 cannot be read</source>
        <translation>Videotyp %1 ist nicht lesbar</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>audio PID %1 cannot be read</source>
        <translation>Audio-PID %1 ist nicht lesbar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>audio type %1 cannot be read</source>
        <translation>Audiotyp %1 ist nicht lesbar</translation>
    </message>
    <message>
        <location filename="../../exchange/FileKinds.cpp" line="+112"/>
        <source>&quot;%1&quot; is a channel order: it numbers the services of a document, it holds none.</source>
        <translation>„%1“ ist eine Senderreihenfolge: Sie nummeriert die Dienste eines Dokuments und enthält selbst keine.</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <location filename="../../model/FieldCodec.h" line="+22"/>
        <source>Invalid parameter for transforming data format!</source>
        <translation>Ungültiger Parameter für die Umwandlung des Datenformats!</translation>
    </message>
    <message>
        <location filename="../../model/TemplateLoader.h" line="+14"/>
        <source>Failed to open the data config file!</source>
        <translation>Die Vorlagendatei konnte nicht geöffnet werden!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to read the data config file!</source>
        <translation>Die Vorlagendatei konnte nicht gelesen werden!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid data config file!</source>
        <translation>Ungültige Vorlagendatei!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to transform the data definition!</source>
        <translation>Die Datendefinition konnte nicht umgewandelt werden!</translation>
    </message>
    <message>
        <location filename="../../model/TemplateLoader.cpp" line="+228"/>
        <source>the file cannot be read</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the file holds no XML</source>
        <translation>die Datei enthält kein XML</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an element is not closed by its own end tag</source>
        <translation>ein Element wird nicht durch sein eigenes End-Tag geschlossen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>an element cannot be read</source>
        <translation>ein Element kann nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>an attribute cannot be read</source>
        <translation>ein Attribut kann nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>text cannot be read</source>
        <translation>Text kann nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a CDATA section cannot be read</source>
        <translation>ein CDATA-Abschnitt kann nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a comment cannot be read</source>
        <translation>ein Kommentar kann nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a declaration cannot be read</source>
        <translation>eine Deklaration kann nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>elements are nested too deeply</source>
        <translation>Elemente sind zu tief verschachtelt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the XML is not well-formed</source>
        <translation>das XML ist nicht wohlgeformt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <location filename="../../model/DisplayRules.cpp" line="+98"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
</context>
<context>
    <name>Plan</name>
    <message>
        <location filename="../../quality/ChannelPlan.cpp" line="+170"/>
        <source>Moving &quot;%1&quot; off a taken number needs %2, beyond the highest, %3.</source>
        <translation>Um „%1“ von einer belegten Nummer wegzurücken, wäre %2 nötig, über der höchsten, %3.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 numbers are taken by other services; nothing was numbered.</source>
        <translation>%1 Nummern sind von anderen Diensten belegt; es wurde nichts nummeriert.</translation>
    </message>
    <message>
        <location line="+230"/>
        <source>The step must be 1 or more.</source>
        <translation>Die Schrittweite muss mindestens 1 sein.</translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+154"/>
        <source>&quot;%1&quot; would take %2, beyond the highest number, %3.</source>
        <translation>„%1“ bekäme %2, mehr als die höchste Nummer, %3.</translation>
    </message>
    <message>
        <location line="-93"/>
        <location line="+22"/>
        <source>Cannot read &quot;%1&quot;.</source>
        <translation>„%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>&quot;%1&quot; is no channel order, image, workbook or channel list.</source>
        <translation>„%1“ ist weder Senderreihenfolge noch Abbild, Arbeitsmappe oder Kanalliste.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot read the image &quot;%1&quot;.</source>
        <translation>Das Abbild „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>&quot;%1&quot; would take %2, outside the numbers %3-%4.</source>
        <translation>„%1“ bekäme %2, außerhalb der Nummern %3-%4.</translation>
    </message>
    <message>
        <location filename="../../session/PlanServices.cpp" line="+297"/>
        <source>Failed to write the channel order &quot;%1&quot;
%2</source>
        <translation>Die Senderreihenfolge „%1“ konnte nicht geschrieben werden
%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Written: %1 numbered services; %2 without a number left out</source>
        <translation>Geschrieben: %1 nummerierte Dienste; %2 ohne Nummer ausgelassen</translation>
    </message>
</context>
<context>
    <name>Quality</name>
    <message>
        <location filename="../../transfer/BroadcastCommands.cpp" line="+28"/>
        <source>No template is loaded.</source>
        <translation>Es ist keine Vorlage geladen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The open records could not be copied.</source>
        <translation>Die geöffneten Datensätze konnten nicht kopiert werden.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>%1, %2 (%3), %4 (%5)</source>
        <comment>import summary: the counted phrases</comment>
        <translation>%1, %2 (%3), %4 (%5)</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln delivery record(s)</source>
        <translation>
            <numerusform>%Ln Datensatz eines Übertragungssystems</numerusform>
            <numerusform>%Ln Datensätze der Übertragungssysteme</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln transponder(s)</source>
        <translation>
            <numerusform>%Ln Transponder</numerusform>
            <numerusform>%Ln Transponder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln found</source>
        <comment>transponders already there</comment>
        <translation>
            <numerusform>%Ln gefunden</numerusform>
            <numerusform>%Ln gefunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln service(s)</source>
        <translation>
            <numerusform>%Ln Dienst</numerusform>
            <numerusform>%Ln Dienste</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln updated</source>
        <comment>services already there</comment>
        <translation>
            <numerusform>%Ln aktualisiert</numerusform>
            <numerusform>%Ln aktualisiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>; %Ln entr(y|ies) repeat(s|) an earlier one</source>
        <translation>
            <numerusform>; %Ln Eintrag wiederholt einen früheren</numerusform>
            <numerusform>; %Ln Einträge wiederholen einen früheren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+18"/>
        <source>; %Ln line(s) left out</source>
        <translation>
            <numerusform>; %Ln Zeile ausgelassen</numerusform>
            <numerusform>; %Ln Zeilen ausgelassen</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../quality/CompareCommands.cpp" line="+32"/>
        <source>Take Over Change</source>
        <translation>Änderung übernehmen</translation>
    </message>
    <message>
        <location line="+17"/>
        <location filename="../../quality/QualityCommands.cpp" line="+151"/>
        <location line="+8"/>
        <location filename="../../transfer/BroadcastCommands.cpp" line="+15"/>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <location line="+57"/>
        <location filename="../../quality/QualityCommands.cpp" line="-17"/>
        <location line="+28"/>
        <location filename="../../transfer/BroadcastCommands.cpp" line="+12"/>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location filename="../../transfer/BroadcastCommands.cpp" line="+13"/>
        <location line="+38"/>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Imported: %1%2</source>
        <translation>Importiert: %1%2</translation>
    </message>
    <message>
        <location filename="../../quality/MergeList.cpp" line="+111"/>
        <location line="+3"/>
        <location line="+143"/>
        <location filename="../../quality/QualityCommands.cpp" line="-144"/>
        <location line="+168"/>
        <location filename="../../session/ChannelLists.cpp" line="+115"/>
        <location filename="../../session/PlanServices.cpp" line="-21"/>
        <location filename="../../transfer/BroadcastCommands.cpp" line="+7"/>
        <source>No valid template!</source>
        <translation>Keine gültige Vorlage!</translation>
    </message>
    <message>
        <location filename="../../transfer/BroadcastCommands.cpp" line="+12"/>
        <source>Import %1%2?</source>
        <translation>%1%2 importieren?</translation>
    </message>
    <message numerus="yes">
        <location filename="../../session/ChannelLists.cpp" line="-87"/>
        <source>Written: %Ln satellite entr(y|ies) (%1)</source>
        <translation>
            <numerusform>Geschrieben: %Ln Satelliteneintrag (%1)</numerusform>
            <numerusform>Geschrieben: %Ln Satelliteneinträge (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Written: %Ln terrestrial entr(y|ies) (%1)</source>
        <translation>
            <numerusform>Geschrieben: %Ln terrestrischer Eintrag (%1)</numerusform>
            <numerusform>Geschrieben: %Ln terrestrische Einträge (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Written: %Ln cable entr(y|ies) (%1)</source>
        <translation>
            <numerusform>Geschrieben: %Ln Kabeleintrag (%1)</numerusform>
            <numerusform>Geschrieben: %Ln Kabeleinträge (%1)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+75"/>
        <location filename="../../transfer/BroadcastCommands.cpp" line="-79"/>
        <source>; not kept: %1</source>
        <translation>; nicht übernommen: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../../session/PlanServices.cpp" line="+8"/>
        <source>No records of a delivery system to export.</source>
        <translation>Keine Datensätze eines Übertragungssystems zu exportieren.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../session/PlanServices.cpp" line="+1"/>
        <source>Select a node of the delivery system to export.</source>
        <translation>Wählen Sie einen Knoten des zu exportierenden Übertragungssystems.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln transponder(s) without services cannot be written to a VDR channels.conf.
Write the rest?</source>
        <translation>
            <numerusform>%Ln Transponder ohne Dienste kann nicht in eine VDR-channels.conf geschrieben werden.
Den Rest schreiben?</numerusform>
            <numerusform>%Ln Transponder ohne Dienste können nicht in eine VDR-channels.conf geschrieben werden.
Den Rest schreiben?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Failed to write the channel list &quot;%1&quot;
%2</source>
        <translation>Die Kanalliste &quot;%1&quot; konnte nicht geschrieben werden
%2</translation>
    </message>
    <message>
        <location filename="../../transfer/BroadcastCommands.h" line="+27"/>
        <source>The files change nothing.</source>
        <translation>Die Dateien ändern nichts.</translation>
    </message>
    <message>
        <location filename="../../quality/Duplicates.cpp" line="+128"/>
        <source>same polarization and stream, frequency within %1 MHz, bands overlapping</source>
        <translation>gleiche Polarisation und gleicher Stream, Frequenz innerhalb von %1 MHz, überlappende Frequenzbereiche</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>same unique fields</source>
        <translation>gleiche eindeutige Felder</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>same texts in every shown field</source>
        <translation>gleiche Texte in jedem angezeigten Feld</translation>
    </message>
    <message>
        <location filename="../../quality/MergeList.cpp" line="-147"/>
        <source>Choose an XML or INI satellite list!</source>
        <translation>Wählen Sie eine XML- oder INI-Satellitenliste!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The template names no frequency field for &quot;%1&quot;!</source>
        <translation>Die Vorlage nennt kein Frequenzfeld für &quot;%1&quot;!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Failed to read the satellite list!</source>
        <translation>Die Satellitenliste konnte nicht gelesen werden!</translation>
    </message>
    <message>
        <location line="+183"/>
        <source>Satellite:%1 skipped: &quot;%2&quot; is %3, must be %4</source>
        <translation>Satellit:%1 übersprungen: &quot;%2&quot; ist %3, muss %4 sein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Satellite:%1, transponder %2 skipped: &quot;%3&quot; is %4, must be %5</source>
        <translation>Satellit:%1, Transponder %2 übersprungen: &quot;%3&quot; ist %4, muss %5 sein</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Satellite %1</source>
        <translation>Satellit %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New satellite %1</source>
        <translation>Neuer Satellit %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>  added %1</source>
        <translation>  %1 hinzugefügt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  changed %1:</source>
        <translation>  %1 geändert:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>  removed %1</source>
        <translation>  %1 entfernt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  missing transponders kept: some of the list&apos;s were skipped</source>
        <translation>  fehlende Transponder behalten: einige aus der Liste wurden übersprungen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: %2 record would not fit (capacity %3)</source>
        <translation>%1: %2 Datensatz würde nicht passen (Kapazität %3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2 records would not fit (capacity %3)</source>
        <translation>%1: %2 Datensätze würden nicht passen (Kapazität %3)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>, %1 %2</source>
        <translation>, %1 %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>; would not fit: %1 %2</source>
        <translation>; würden nicht passen: %1 %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Satellites: %1 added, %2 changed; transponders: %3 added, %4 changed, %5 removed; skipped: %6</source>
        <translation>Satelliten: %1 hinzugefügt, %2 geändert; Transponder: %3 hinzugefügt, %4 geändert, %5 entfernt; übersprungen: %6</translation>
    </message>
    <message>
        <location filename="../../quality/QualityCommands.cpp" line="-105"/>
        <source>Remove Duplicates</source>
        <translation>Duplikate entfernen</translation>
    </message>
    <message>
        <location filename="../../quality/CompareCommands.cpp" line="-44"/>
        <location line="+53"/>
        <location filename="../../quality/QualityCommands.cpp" line="+11"/>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../../quality/QualityCommands.cpp" line="+9"/>
        <location line="+71"/>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message numerus="yes">
        <location filename="../../quality/QualityCommands.cpp" line="-63"/>
        <source>Removed %Ln duplicate record(s)</source>
        <translation>
            <numerusform>%Ln doppelter Datensatz entfernt</numerusform>
            <numerusform>%Ln doppelte Datensätze entfernt</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Merge Satellite List</source>
        <translation>Satellitenliste zusammenführen</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Merged: %1</source>
        <translation>Zusammengeführt: %1</translation>
    </message>
    <message>
        <location filename="../../quality/QualityCommands.h" line="+20"/>
        <source>No problems found.</source>
        <translation>Keine Probleme gefunden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The list changes nothing.</source>
        <translation>Die Liste ändert nichts.</translation>
    </message>
    <message>
        <location filename="../../quality/Validation.cpp" line="+180"/>
        <source>has no text for &quot;%1&quot;</source>
        <translation>hat keinen Text für &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>is empty</source>
        <translation>ist leer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>is %1 bytes long; only %2 are saved</source>
        <translation>ist %1 Bytes lang; nur %2 werden gespeichert</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is outside %2</source>
        <translation>&quot;%1&quot; liegt außerhalb von %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&quot;%1&quot; is not one of its choices</source>
        <translation>&quot;%1&quot; ist keine der Auswahlmöglichkeiten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is not a number</source>
        <translation>&quot;%1&quot; ist keine Zahl</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; does not fit the field (at most %2)</source>
        <translation>&quot;%1&quot; passt nicht in das Feld (höchstens %2)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>repeats the record &quot;%1&quot;</source>
        <translation>wiederholt den Datensatz &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>the table holds %1 records but has room for %2: %3 of them (and their children) are left out</source>
        <translation>die Tabelle enthält %1 Datensätze, hat aber Platz für %2: %3 davon (samt ihren untergeordneten Datensätzen) werden ausgelassen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the image would take about %1 bytes; the template allows %2</source>
        <translation>das Abbild würde etwa %1 Bytes belegen; die Vorlage erlaubt %2</translation>
    </message>
    <message>
        <location line="+133"/>
        <source>number %1 is also &quot;%2&quot;&apos;s</source>
        <translation>Nummer %1 hat auch „%2“</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>warning: a visible service without a number</source>
        <translation>Warnung: ein sichtbarer Dienst ohne Nummer</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>row %1 of the worksheet &quot;%2&quot; holds no value for it; a workbook does not read it back</source>
        <translation>Zeile %1 des Arbeitsblatts &quot;%2&quot; enthält keinen Wert dafür; eine Arbeitsmappe liest den Datensatz nicht zurück</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>row %1 of the worksheet &quot;%2&quot; holds no value for it; a workbook reads it back as part of &quot;%3&quot; (row %4)</source>
        <translation>Zeile %1 des Arbeitsblatts &quot;%2&quot; enthält keinen Wert dafür; eine Arbeitsmappe liest den Datensatz als Teil von &quot;%3&quot; (Zeile %4) zurück</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>row %1 of the worksheet &quot;%2&quot; repeats row %3 (&quot;%4&quot;) in every column; a workbook reads the two back as one record</source>
        <translation>Zeile %1 des Arbeitsblatts &quot;%2&quot; wiederholt Zeile %3 (&quot;%4&quot;) in jeder Spalte; eine Arbeitsmappe liest beide als einen Datensatz zurück</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>row %1 of the worksheet &quot;%2&quot; repeats row %3 in every column; a workbook reads the two back as one record</source>
        <translation>Zeile %1 des Arbeitsblatts &quot;%2&quot; wiederholt Zeile %3 in jeder Spalte; eine Arbeitsmappe liest beide als einen Datensatz zurück</translation>
    </message>
</context>
<context>
    <name>QualityDialogs</name>
    <message>
        <location filename="../QualityDialogs.cpp" line="+64"/>
        <source>Problems Before Saving</source>
        <translation>Probleme vor dem Speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check Database</source>
        <translation>Datenbank prüfen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Table</source>
        <extracomment>Column heading of the problem list: the table the record is in.</extracomment>
        <translation>Tabelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+268"/>
        <source>Record</source>
        <translation>Datensatz</translation>
    </message>
    <message>
        <location line="-267"/>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>Satellite %1</source>
        <translation>Satellit %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New satellite %1</source>
        <translation>Neuer Satellit %1</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>added %1</source>
        <translation>%1 hinzugefügt</translation>
    </message>
    <message numerus="yes">
        <location line="-105"/>
        <source>%Ln problem(s) would make the saved image lose data. Double-click one to go to it.</source>
        <translation>
            <numerusform>%Ln Problem würde im gespeicherten Abbild zu Datenverlust führen. Doppelklick darauf springt dorthin.</numerusform>
            <numerusform>%Ln Probleme würden im gespeicherten Abbild zu Datenverlust führen. Doppelklick auf ein Problem springt dorthin.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%Ln problem(s). Double-click one to go to it.</source>
        <translation>
            <numerusform>%Ln Problem. Doppelklick darauf springt dorthin.</numerusform>
            <numerusform>%Ln Probleme. Doppelklick auf ein Problem springt dorthin.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+106"/>
        <source>changed %1:</source>
        <extracomment>%1 is the transponder; none of its fields is named.</extracomment>
        <translation>%1 geändert:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>changed %1: %2</source>
        <extracomment>%1 is the transponder, %2 its field changes (&quot;Symbol Rate 22000 -&gt; 27500, ...&quot;).</extracomment>
        <translation>%1 geändert: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>removed %1</source>
        <translation>%1 entfernt</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1 (missing transponders kept: some of the list&apos;s were skipped)</source>
        <translation>%1 (fehlende Transponder behalten: einige aus der Liste wurden übersprungen)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Merge Satellite List</source>
        <translation>Satellitenliste zusammenführen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Merging %1. Clear a change to leave it out.</source>
        <translation>%1 wird zusammengeführt. Entfernen Sie das Häkchen bei einer Änderung, um sie auszulassen.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Changes the merge makes</source>
        <translation>Änderungen durch das Zusammenführen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Merge</source>
        <extracomment>Button: merges the ticked changes into the open database.</extracomment>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The list changes nothing.</source>
        <translation>Die Liste ändert nichts.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Find Duplicates</source>
        <translation>Duplikate suchen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frequency tolerance:</source>
        <translation>Frequenztoleranz:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> MHz</source>
        <extracomment>Unit after the tolerance, with its leading space.</extracomment>
        <translation> MHz</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Duplicate records</source>
        <translation>Doppelte Datensätze</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Polarization</source>
        <translation>Polarisation</translation>
    </message>
    <message numerus="yes">
        <location line="+23"/>
        <source>%Ln record(s) go(es|).</source>
        <translation>
            <numerusform>%Ln Datensatz entfällt.</numerusform>
            <numerusform>%Ln Datensätze entfallen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+42"/>
        <source>%Ln record(s) alike</source>
        <translation>
            <numerusform>%Ln gleicher Datensatz</numerusform>
            <numerusform>%Ln gleiche Datensätze</numerusform>
        </translation>
    </message>
    <message>
        <location line="-64"/>
        <source>Symbol rate</source>
        <translation>Symbolrate</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System</source>
        <extracomment>Column heading: the delivery system (DVB-S, DVB-S2).</extracomment>
        <translation>System</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplicates it by</source>
        <translation>Übereinstimmung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Keep This Record</source>
        <translation>Diesen Datensatz &amp;behalten</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>%1 (kept)</source>
        <translation>%1 (behalten)</translation>
    </message>
    <message>
        <location filename="../QualityDialogs.h" line="+23"/>
        <source>Save Anyway</source>
        <translation>Trotzdem speichern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove Selected Duplicates</source>
        <translation>Ausgewählte Duplikate entfernen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove transponders missing from the list</source>
        <translation>Transponder entfernen, die in der Liste fehlen</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <location filename="../../session/Recovery.cpp" line="+143"/>
        <source>The unsaved changes could not be read back.
%1</source>
        <translation>Die ungespeicherten Änderungen konnten nicht zurückgelesen werden.
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a new document</source>
        <translation>ein neues Dokument</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recovered unsaved changes of %1</source>
        <translation>Ungespeicherte Änderungen an %1 wiederhergestellt</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <location filename="../../quality/PlanReport.cpp" line="+58"/>
        <source>Delivery records</source>
        <translation>Empfangswege</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transponders</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Services</source>
        <translation>Dienste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TV services</source>
        <translation>TV-Dienste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Radio services</source>
        <translation>Radiodienste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data services</source>
        <translation>Datendienste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other services</source>
        <translation>Andere Dienste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Free to air</source>
        <translation>Unverschlüsselt</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+120"/>
        <source>Scrambled</source>
        <translation>Verschlüsselt</translation>
    </message>
    <message>
        <location line="-119"/>
        <source>With a number</source>
        <translation>Mit Nummer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Without a number</source>
        <translation>Ohne Nummer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numbers used twice</source>
        <translation>Doppelt vergebene Nummern</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Terrestrial</source>
        <translation>Terrestrisch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cable</source>
        <translation>Kabel</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The document holds no services of any delivery system.</source>
        <translation>Das Dokument enthält keine Dienste eines Empfangswegs.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The template has no services of the %1 delivery system.</source>
        <translation>Die Vorlage hat keine Dienste des Empfangswegs %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Channel plan: %1</source>
        <translation>Kanalplan: %1</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Document: %1</source>
        <translation>Dokument: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Printed: %1</source>
        <translation>Gedruckt: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Provider</source>
        <translation>Anbieter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <location filename="../../session/CommandTexts.cpp" line="+10"/>
        <source>Satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Satellite TP</source>
        <translation>Satelliten-TP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Satellite Service</source>
        <translation>Satellitendienst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Terrestrial</source>
        <translation>Terrestrisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Terrestrial TP</source>
        <translation>Terrestrischer TP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Terrestrial Service</source>
        <translation>Terrestrischer Dienst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cable</source>
        <translation>Kabel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cable TP</source>
        <translation>Kabel-TP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cable Service</source>
        <translation>Kabeldienst</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 %2</source>
        <comment>an action: verb, table</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../session/RecordCommands.cpp" line="+216"/>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../session/RecordCommands.cpp" line="+51"/>
        <location line="+15"/>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <location filename="../../session/ChannelPlanList.cpp" line="+59"/>
        <location filename="../../session/CommandTexts.cpp" line="+1"/>
        <location filename="../../session/RecordCommands.cpp" line="+58"/>
        <location line="+14"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location filename="../../session/CommandTexts.cpp" line="+1"/>
        <location filename="../../session/RecordCommands.cpp" line="+5"/>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../session/RecordCommands.cpp" line="+0"/>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <location filename="../../session/EditCommands.cpp" line="+33"/>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Nothing to move</source>
        <translation>Nichts zu verschieben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Records cannot go there</source>
        <translation>Datensätze können nicht dorthin verschoben werden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Records of different parents</source>
        <translation>Datensätze unter verschiedenen übergeordneten Knoten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Records of this table cannot go there</source>
        <translation>Datensätze dieser Tabelle können nicht dorthin verschoben werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A record cannot go under itself</source>
        <translation>Ein Datensatz kann nicht unter sich selbst stehen</translation>
    </message>
    <message>
        <location line="+26"/>
        <location filename="../../session/RecordCommands.cpp" line="-286"/>
        <location line="+165"/>
        <source>%1 repeat,Enter again</source>
        <translation>%1 doppelt vergeben, bitte neu eingeben</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Nothing to paste: the clipboard is empty.</source>
        <translation>Nichts einzufügen: die Zwischenablage ist leer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing pasted: the records on the clipboard cannot go here. Choose their parent, or one of them, first.</source>
        <translation>Nichts eingefügt: die Datensätze in der Zwischenablage passen nicht hierher. Wählen Sie zuerst ihr übergeordnetes Element oder einen von ihnen.</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+7"/>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <location filename="../../session/EditorSession.cpp" line="+49"/>
        <source>Failed to initialize DB library!</source>
        <translation>DB-Bibliothek konnte nicht initialisiert werden!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to create the DB &quot;%s&quot;!</source>
        <translation>Die DB &quot;%s&quot; konnte nicht angelegt werden!</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+28"/>
        <source>Failed to create the table &quot;%s&quot;!</source>
        <translation>Die Tabelle &quot;%s&quot; konnte nicht angelegt werden!</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Found not the table &quot;%s&quot;!</source>
        <translation>Die Tabelle &quot;%s&quot; wurde nicht gefunden!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid record length in the table &quot;%s&quot;!</source>
        <translation>Ungültige Datensatzlänge in der Tabelle &quot;%s&quot;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid max record number in the table &quot;%s&quot;!</source>
        <translation>Ungültige maximale Datensatzanzahl in der Tabelle &quot;%s&quot;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to load the %s file!</source>
        <translation>Die %s-Datei konnte nicht geladen werden!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Failed to import the table &quot;%s&quot;!</source>
        <translation>Die Tabelle &quot;%s&quot; konnte nicht importiert werden!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Failed to initialize DB interface library!</source>
        <translation>DB-Schnittstellenbibliothek konnte nicht initialisiert werden!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to create the database &quot;%s&quot;!</source>
        <translation>Die Datenbank &quot;%s&quot; konnte nicht angelegt werden!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed to save the database &quot;%s&quot;!</source>
        <translation>Die Datenbank &quot;%s&quot; konnte nicht gespeichert werden!</translation>
    </message>
    <message>
        <location line="+97"/>
        <location line="+16"/>
        <location line="+84"/>
        <source>unnamed</source>
        <comment>the file name a file dialog suggests</comment>
        <translation>unbenannt</translation>
    </message>
    <message>
        <location line="-91"/>
        <location line="+19"/>
        <location filename="../../session/Recovery.cpp" line="-14"/>
        <location filename="../CompareDialog.cpp" line="+273"/>
        <source>No valid template!</source>
        <translation>Keine gültige Vorlage!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&quot;%1&quot; is no file the editor opens: it reads %2 files, scan tables and channel lists.</source>
        <translation>&quot;%1&quot; ist keine Datei, die der Editor öffnet: Er liest %2-Dateien, Scan-Tabellen und Kanallisten.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No valid object to save!</source>
        <translation>Kein gültiges Objekt zum Speichern!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No valid data to save!</source>
        <translation>Keine gültigen Daten zum Speichern!</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>&quot;%1&quot; was not written: the editor writes %2 files.</source>
        <translation>&quot;%1&quot; wurde nicht geschrieben: Der Editor schreibt %2-Dateien.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Exported: %1</source>
        <translation>Exportiert: %1</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Done: %1</source>
        <translation>Erledigt: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redo %1</source>
        <translation>Wiederherstellen: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Undone: %1</source>
        <translation>Rückgängig gemacht: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Redone: %1</source>
        <translation>Wiederhergestellt: %1</translation>
    </message>
    <message>
        <location filename="../../session/EditorSession.h" line="+25"/>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to save?</source>
        <translation>Möchten Sie speichern?</translation>
    </message>
    <message>
        <location filename="../../session/RecordCommands.cpp" line="-156"/>
        <source>services</source>
        <translation>Dienste</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>service</source>
        <translation>Dienst</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>transponders</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>satellites</source>
        <translation>Satelliten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>records</source>
        <translation>Datensätze</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>record</source>
        <translation>Datensatz</translation>
    </message>
    <message numerus="yes">
        <location line="+15"/>
        <source>%Ln service(s)</source>
        <translation>
            <numerusform>%Ln Dienst</numerusform>
            <numerusform>%Ln Dienste</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 with %Ln service(s)</source>
        <translation>
            <numerusform>%1 mit %Ln Dienst</numerusform>
            <numerusform>%1 mit %Ln Diensten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 and %Ln service(s)</source>
        <translation>
            <numerusform>%1 und %Ln Dienst</numerusform>
            <numerusform>%1 und %Ln Diensten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln transponder(s)</source>
        <translation>
            <numerusform>%Ln Transponder</numerusform>
            <numerusform>%Ln Transponder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 with %Ln transponder(s)</source>
        <translation>
            <numerusform>%1 mit %Ln Transponder</numerusform>
            <numerusform>%1 mit %Ln Transpondern</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 and %Ln transponder(s)</source>
        <translation>
            <numerusform>%1 und %Ln Transponder</numerusform>
            <numerusform>%1 und %Ln Transpondern</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln satellite(s)</source>
        <translation>
            <numerusform>%Ln Satellit</numerusform>
            <numerusform>%Ln Satelliten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 with %Ln satellite(s)</source>
        <translation>
            <numerusform>%1 mit %Ln Satelliten</numerusform>
            <numerusform>%1 mit %Ln Satelliten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 and %Ln satellite(s)</source>
        <translation>
            <numerusform>%1 und %Ln Satelliten</numerusform>
            <numerusform>%1 und %Ln Satelliten</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2</source>
        <comment>a number of records: count, noun</comment>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%Ln record(s)</source>
        <translation>
            <numerusform>%Ln Datensatz</numerusform>
            <numerusform>%Ln Datensätze</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 with %Ln record(s)</source>
        <translation>
            <numerusform>%1 mit %Ln Datensatz</numerusform>
            <numerusform>%1 mit %Ln Datensätzen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 and %Ln record(s)</source>
        <translation>
            <numerusform>%1 und %Ln Datensatz</numerusform>
            <numerusform>%1 und %Ln Datensätzen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 &quot;%2&quot;</source>
        <comment>one record: noun, name</comment>
        <translation>%1 &quot;%2&quot;</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>%1 with %2</source>
        <translation>%1 mit %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1
%2</source>
        <comment>the delete question, the records it removes</comment>
        <translation>%1
%2</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <location filename="../../session/RecordCommands.h" line="+18"/>
        <source>Are you sure to delete?</source>
        <translation>Wirklich löschen?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The list is sorted by a column: choose Record Order in the View menu (or click the column&apos;s header until the sort is off) to move records.</source>
        <translation>Die Liste ist nach einer Spalte sortiert: Wählen Sie im Menü Ansicht „Datensatzreihenfolge“ (oder klicken Sie auf den Spaltenkopf, bis die Sortierung aus ist), um Datensätze zu verschieben.</translation>
    </message>
    <message>
        <location filename="../../session/RecordForm.cpp" line="+155"/>
        <source>The &quot;%s&quot; can not be empty!</source>
        <translation>&quot;%s&quot; darf nicht leer sein!</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+14"/>
        <source>The &quot;%s&quot; must be %s!</source>
        <translation>&quot;%s&quot; muss %s sein!</translation>
    </message>
    <message>
        <location filename="../../session/RecordForm.h" line="+20"/>
        <source>Add Information</source>
        <translation>Informationen hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modify Information</source>
        <translation>Informationen ändern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../../session/ListView.cpp" line="+152"/>
        <source>%1 of %2</source>
        <comment>records shown of all the node holds</comment>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>Tavrenol</name>
    <message>
        <location filename="../Prompter.cpp" line="+49"/>
        <source>All supported files</source>
        <translation>Alle unterstützten Dateien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
</context>
<context>
    <name>tavrenol::CAboutDlg</name>
    <message>
        <location filename="../CAboutDlg.cpp" line="+15"/>
        <source>Update:  %1, %2</source>
        <extracomment>The build&apos;s date and time follow.</extracomment>
        <translation>Stand:  %1, %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>About Tavrenol</source>
        <translation>Über Tavrenol</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tavrenol, Version %1</source>
        <extracomment>%1 is the version number, for example 0.1.</extracomment>
        <translation>Tavrenol, Version %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Channel database editor. Free to use and to change.</source>
        <translation>Editor für Kanaldatenbanken. Frei zu nutzen und zu ändern.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tavrenol::CCommonDlg</name>
    <message>
        <location filename="../CCommonDlg.cpp" line="+101"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>tavrenol::CTavrenolDlg</name>
    <message>
        <location filename="../CTavrenolDlg.cpp" line="+387"/>
        <source>File(&amp;F)</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="-263"/>
        <source>Open DB(&amp;O)...</source>
        <translation>DB ö&amp;ffnen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Database</source>
        <translation>Datenbank öffnen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save DB(&amp;S)</source>
        <translation>DB &amp;speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Database</source>
        <translation>Datenbank speichern</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save DB As...(&amp;S)</source>
        <translation>DB speichern &amp;unter...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Load Template(&amp;L)...</source>
        <translation>Vorla&amp;ge laden...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Data Template</source>
        <translation>Datenvorlage laden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add(&amp;A)...</source>
        <extracomment>Adds a record below the selected node.</extracomment>
        <translation>&amp;Hinzufügen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Record</source>
        <translation>Datensatz hinzufügen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Modify(&amp;M)...</source>
        <translation>Ä&amp;ndern...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modify Record</source>
        <translation>Datensatz ändern</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete(&amp;D)</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Record</source>
        <translation>Datensatz löschen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>MoveUp Record(&amp;-)</source>
        <translation>Datensatz nach oben(&amp;-)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move the Record Up</source>
        <translation>Datensatz nach oben verschieben</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>MoveDown Record(&amp;+)</source>
        <translation>Datensatz nach unten(&amp;+)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move the Record Down</source>
        <translation>Datensatz nach unten verschieben</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exit(&amp;X)</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>About Tavrenol(&amp;A)...</source>
        <translation>Ü&amp;ber Tavrenol...</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+766"/>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <location line="-762"/>
        <location line="+764"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="-760"/>
        <location line="+762"/>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <location line="-757"/>
        <source>Select &amp;All</source>
        <translation>Alles &amp;markieren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Sort Records by This Column</source>
        <translation>Datensätze nach dieser Spalte &amp;sortieren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Filter Records</source>
        <translation>Datensätze &amp;filtern</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>Context Menu</source>
        <translation>Kontextmenü</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Compare &amp;With...</source>
        <translation>Ver&amp;gleichen mit...</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Edit(&amp;E)</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>C&amp;heck Database</source>
        <translation>Datenbank &amp;prüfen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Find &amp;Duplicates...</source>
        <translation>&amp;Duplikate suchen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Merge Satellite List...</source>
        <translation>Satellitenliste &amp;zusammenführen...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>View(&amp;V)</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show &amp;Stored Values</source>
        <translation>Gespeicherte &amp;Werte anzeigen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Sort by &amp;Current Column</source>
        <translation>Nach &amp;aktueller Spalte sortieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Record Order</source>
        <translation>&amp;Datensatzreihenfolge</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Help(&amp;H)</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Recent Files(&amp;R)</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>The file &quot;%1&quot; no longer exists; it was removed from Recent Files.</source>
        <translation>Die Datei &quot;%1&quot; existiert nicht mehr; sie wurde aus &quot;Zuletzt geöffnet&quot; entfernt.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+15"/>
        <source>SCRL</source>
        <extracomment>Status bar pane lit while Scroll Lock is on.</extracomment>
        <translation>RF</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>CAP</source>
        <extracomment>Status bar pane lit while Caps Lock is on.</extracomment>
        <translation>UF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NUM</source>
        <extracomment>Status bar pane lit while Num Lock is on.</extracomment>
        <translation>NUM</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Record tree</source>
        <translation>Datensatzbaum</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Record list</source>
        <translation>Datensatzliste</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Filter records</source>
        <translation>Datensätze filtern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>The list shows the records in their own order.</source>
        <translation>Die Liste zeigt die Datensätze in ihrer eigenen Reihenfolge.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sorted by &quot;%1&quot;, descending; %2 shows the records&apos; own order.</source>
        <translation>Absteigend sortiert nach „%1“; %2 zeigt die eigene Reihenfolge der Datensätze.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sorted by &quot;%1&quot;, ascending; %2 shows the records&apos; own order.</source>
        <translation>Aufsteigend sortiert nach „%1“; %2 zeigt die eigene Reihenfolge der Datensätze.</translation>
    </message>
    <message>
        <location line="+274"/>
        <source>&amp;Channels</source>
        <translation>&amp;Kanäle</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Number from...</source>
        <translation>&amp;Nummerieren ab...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Apply &amp;Reference Order...</source>
        <translation>&amp;Referenzreihenfolge anwenden...</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Cut, paste and sorting the records act on a transponder&apos;s list.</source>
        <translation>Ausschneiden, Einfügen und Sortieren der Datensätze wirken in der Liste eines Transponders.</translation>
    </message>
    <message>
        <location line="+158"/>
        <source>Import Scan &amp;Tables...</source>
        <translation>Scan-&amp;Tabellen importieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import &amp;Channel List...</source>
        <translation>&amp;Kanalliste importieren...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export &amp;VDR Channel List...</source>
        <translation>&amp;VDR-Kanalliste exportieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export DVBv&amp;5 Channel File...</source>
        <translation>DVBv&amp;5-Kanaldatei exportieren...</translation>
    </message>
</context>
<context>
    <name>tavrenol::ChannelListModel</name>
    <message>
        <location filename="../ChannelListModel.cpp" line="-11"/>
        <source>Sort the list by number, lowest first, to renumber channels by moving them.</source>
        <translation>Sortieren Sie die Liste aufsteigend nach Nummer, um Kanäle durch Verschieben umzunummerieren.</translation>
    </message>
</context>
<context>
    <name>tavrenol::ChannelPlanPane</name>
    <message>
        <location filename="../ChannelPlanPane.cpp" line="-55"/>
        <source>Filter channels</source>
        <translation>Kanäle filtern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter (Ctrl+F)</source>
        <translation>Filter (Ctrl+F)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Channel list</source>
        <translation>Kanalliste</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Set &amp;Favourite</source>
        <translation>&amp;Favorit setzen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear Favourite</source>
        <translation>Favorit entfernen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set Parental &amp;Lock</source>
        <translation>Kinder&amp;sicherung setzen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear Parental Lock</source>
        <translation>Kindersicherung entfernen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set S&amp;kip</source>
        <translation>Über&amp;springen setzen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear Skip</source>
        <translation>Überspringen entfernen</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Channels: %1</source>
        <translation>Kanäle: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Modify...</source>
        <translation>Ändern...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>tavrenol::CompareDialog</name>
    <message>
        <location filename="../CompareDialog.cpp" line="-227"/>
        <source>Compare %1 with %2</source>
        <translation>%1 mit %2 vergleichen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show:</source>
        <translation>Zeigen:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Added</source>
        <translation>&amp;Hinzugefügt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Removed</source>
        <translation>&amp;Entfernt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Changed</source>
        <translation>&amp;Geändert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Moved</source>
        <translation>&amp;Verschoben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Re&amp;numbered</source>
        <translation>&amp;Neu nummeriert</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Differences</source>
        <translation>Unterschiede</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record</source>
        <translation>Datensatz</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fields side by side</source>
        <translation>Felder nebeneinander</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Take Over</source>
        <translation>Ü&amp;bernehmen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Make the open document like %1 for the selected records</source>
        <translation>Das geöffnete Dokument für die gewählten Datensätze wie %1 machen</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>added</source>
        <translation>hinzugefügt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>removed</source>
        <translation>entfernt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>changed: %1</source>
        <extracomment>%1: the names of the fields that differ.</extracomment>
        <translation>geändert: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>moved from %1</source>
        <translation>verschoben von %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>renumbered %1 to %2</source>
        <translation>neu nummeriert von %1 auf %2</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>The two documents hold the same records.</source>
        <translation>Die beiden Dokumente enthalten dieselben Datensätze.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delivery records</source>
        <translation>Übertragungsdatensätze</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Transponders</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Services</source>
        <translation>Dienste</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2 added, %3 removed, %4 changed</source>
        <translation>%1: %2 hinzugefügt, %3 entfernt, %4 geändert</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>, %1 moved, %2 renumbered</source>
        <translation>, %1 verschoben, %2 neu nummeriert</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>%1 of the selected changes could not be taken over: a service can move only to a transponder the document holds.</source>
        <translation>%1 der gewählten Änderungen konnten nicht übernommen werden: ein Dienst kann nur auf einen Transponder verschoben werden, den das Dokument enthält.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
</context>
<context>
    <name>tavrenol::Languages</name>
    <message>
        <location filename="../Languages.cpp" line="+168"/>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The language changes when Tavrenol is started again.</source>
        <translation>Die Sprache wechselt beim nächsten Start von Tavrenol.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
</context>
<context>
    <name>tavrenol::NumberDialog</name>
    <message>
        <location filename="../PlanDialogs.cpp" line="+84"/>
        <location line="+100"/>
        <source>Number Channels</source>
        <translation>Kanäle nummerieren</translation>
    </message>
    <message>
        <location line="-95"/>
        <source>Number from the first number</source>
        <translation>Ab der ersten Nummer nummerieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close the gaps</source>
        <translation>Lücken schließen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Clear the numbers</source>
        <translation>Nummern löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;What:</source>
        <translation>&amp;Was:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;First number:</source>
        <translation>&amp;Erste Nummer:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Step:</source>
        <translation>&amp;Schrittweite:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>As shown</source>
        <translation>Wie angezeigt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>By number</source>
        <translation>Nach Nummer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>By name</source>
        <translation>Nach Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Order:</source>
        <translation>&amp;Reihenfolge:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One sequence</source>
        <translation>Eine Folge</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Per delivery record</source>
        <translation>Je Empfangsquelle</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Per service type (TV, radio, data)</source>
        <translation>Je Diensttyp (TV, Radio, Daten)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Groups:</source>
        <translation>&amp;Gruppen:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>go on from the group before</source>
        <translation>nach der vorigen Gruppe weiter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each group &amp;starts:</source>
        <translation>Jede Gruppe &amp;beginnt:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shift the following channels</source>
        <translation>Folgende Kanäle verschieben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Swap with the channel holding it</source>
        <translation>Mit dem Kanal tauschen, der sie hat</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stop</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where a number is &amp;taken:</source>
        <translation>Wenn eine Nummer &amp;vergeben ist:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Service</source>
        <translation>Dienst</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Old</source>
        <translation>Alt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Apply</source>
        <translation>&amp;Anwenden</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>%1 holds %2</source>
        <translation>%1 hat %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 numbers change: %2 services numbered, %3 cleared, %4 outside the selection moved.</source>
        <translation>%1 Nummern ändern sich: %2 Dienste nummeriert, %3 gelöscht, %4 außerhalb der Auswahl verschoben.</translation>
    </message>
</context>
<context>
    <name>tavrenol::PlanDialogs</name>
    <message>
        <location line="-120"/>
        <source>… and %1 more</source>
        <translation>… und %1 weitere</translation>
    </message>
</context>
<context>
    <name>tavrenol::RecordTreeModel</name>
    <message>
        <location filename="../RecordTreeModel.cpp" line="+164"/>
        <source>Every service beneath, in one list</source>
        <translation>Alle Dienste darunter in einer Liste</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All Channels</source>
        <translation>Alle Kanäle</translation>
    </message>
</context>
<context>
    <name>tavrenol::ReferenceOrderDialog</name>
    <message>
        <location filename="../PlanDialogs.cpp" line="+141"/>
        <location line="+142"/>
        <source>Apply Reference Order</source>
        <translation>Referenzreihenfolge anwenden</translation>
    </message>
    <message>
        <location line="-135"/>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Reference:</source>
        <translation>&amp;Referenz:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keep the list&apos;s numbers</source>
        <translation>Nummern der Liste übernehmen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Number consecutively from</source>
        <translation>Fortlaufend nummerieren ab</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Numbers:</source>
        <translation>&amp;Nummern:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keep their numbers</source>
        <translation>Ihre Nummern behalten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Number them after the last</source>
        <translation>Nach der letzten nummerieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Clear their numbers</source>
        <translation>Ihre Nummern löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Services the list does not &amp;name:</source>
        <translation>Dienste, die die Liste nicht &amp;nennt:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Service</source>
        <translation>Dienst</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Entry</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Matched by</source>
        <translation>Zugeordnet über</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Old</source>
        <translation>Alt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Entries without a service</source>
        <translation>Einträge ohne Dienst</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+2"/>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Services the list does not name</source>
        <translation>Dienste, die die Liste nicht nennt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Apply</source>
        <translation>&amp;Anwenden</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Reference lists</source>
        <translation>Referenzlisten</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Choose a reference list, image, workbook or channel list.</source>
        <translation>Wählen Sie eine Referenzliste, ein Abbild, eine Arbeitsmappe oder eine Kanalliste.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>ids</source>
        <translation>Kennungen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 entries in %2: %3 matched by ids, %4 by name, %5 entries without a service; %6 services the list does not name; %7 numbers change.</source>
        <translation>%1 Einträge in %2: %3 über Kennungen zugeordnet, %4 über den Namen, %5 Einträge ohne Dienst; %6 Dienste nennt die Liste nicht; %7 Nummern ändern sich.</translation>
    </message>
</context>
<context>
    <name>tavrenol::ReportDialog</name>
    <message>
        <location filename="../ReportDialog.cpp" line="+24"/>
        <source>Print and Export Report</source>
        <translation>Bericht drucken und exportieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Delivery system:</source>
        <translation>&amp;Empfangsweg:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>PDF document</source>
        <translation>PDF-Dokument</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>HTML document</source>
        <translation>HTML-Dokument</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The report was not written to &quot;%1&quot;:
%2</source>
        <translation>Der Bericht wurde nicht nach „%1“ geschrieben:
%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Report written to %1</source>
        <translation>Bericht nach %1 geschrieben</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The document holds no services of any delivery system to report.</source>
        <translation>Das Dokument enthält keine Dienste eines Empfangswegs für einen Bericht.</translation>
    </message>
</context>
<context>
    <name>tavrenol::RestoreBackupDialog</name>
    <message>
        <location filename="../RestoreBackupDialog.cpp" line="+20"/>
        <source>Restore Backup</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copies of %1 kept before saves replaced it, newest first:</source>
        <translation>Kopien von %1, aufbewahrt bevor Speichern die Datei ersetzte, neueste zuerst:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Kept</source>
        <translation>Aufbewahrt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Records</source>
        <translation>Datensätze</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>does not read with this template: %1</source>
        <translation>lässt sich mit dieser Vorlage nicht lesen: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Compare</source>
        <translation>&amp;Vergleichen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Open Beside</source>
        <translation>&amp;Daneben öffnen</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>The document has no file yet, so no backup of it has been kept.</source>
        <translation>Das Dokument hat noch keine Datei, daher wurde keine Sicherung aufbewahrt.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No backup of %1 has been kept yet: a copy is kept the first time a save replaces the file in a session.</source>
        <translation>Von %1 wurde noch keine Sicherung aufbewahrt: Eine Kopie entsteht, wenn Speichern die Datei in einer Sitzung zum ersten Mal ersetzt.</translation>
    </message>
</context>
<context>
    <name>tavrenol::StatisticsPanel</name>
    <message>
        <location filename="../PlanDialogs.cpp" line="+24"/>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Transponders</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Services</source>
        <translation>Dienste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SD</source>
        <translation>SD</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HD</source>
        <translation>HD</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UHD</source>
        <translation>UHD</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scrambled</source>
        <translation>Verschlüsselt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numbered</source>
        <translation>Nummeriert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unnumbered</source>
        <translation>Ohne Nummer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Favourites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parental locks</source>
        <translation>Kindersicherungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numbers used twice</source>
        <translation>Doppelt vergebene Nummern</translation>
    </message>
</context>
<context>
    <name>tavrenol::WindowSafetyNets</name>
    <message>
        <location filename="../WindowSafetyNets.cpp" line="+35"/>
        <source>Restore &amp;Backup...</source>
        <translation>Sicherung &amp;wiederherstellen...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Print and Export &amp;Report...</source>
        <translation>&amp;Bericht drucken und exportieren...</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Unsaved changes cannot be kept for recovery after a crash:
%1</source>
        <translation>Ungespeicherte Änderungen können nicht für die Wiederherstellung nach einem Absturz aufbewahrt werden:
%1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>a new document</source>
        <translation>ein neues Dokument</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The editor ended without saving the changes to %1 (last kept %2).

Recover them, discard them, or compare them with the file first?</source>
        <translation>Der Editor wurde beendet, ohne die Änderungen an %1 zu speichern (zuletzt aufbewahrt %2).

Wiederherstellen, verwerfen oder zuerst mit der Datei vergleichen?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Recover</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Compare</source>
        <translation>&amp;Vergleichen</translation>
    </message>
</context>
</TS>
