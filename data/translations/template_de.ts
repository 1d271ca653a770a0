<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Template</name>
    <message>
        <source>16APSK</source>
        <translation>16APSK</translation>
    </message>
    <message>
        <source>32APSK</source>
        <translation>32APSK</translation>
    </message>
    <message>
        <source>5 MHz</source>
        <translation>5 MHz</translation>
    </message>
    <message>
        <source>6 MHz</source>
        <translation>6 MHz</translation>
    </message>
    <message>
        <source>7 MHz</source>
        <translation>7 MHz</translation>
    </message>
    <message>
        <source>8 MHz</source>
        <translation>8 MHz</translation>
    </message>
    <message>
        <source>8PSK</source>
        <translation>8PSK</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>AAC</source>
        <translation>AAC</translation>
    </message>
    <message>
        <source>AVC</source>
        <translation>AVC</translation>
    </message>
    <message>
        <source>AVC HD TV</source>
        <translation>AVC-HD-TV</translation>
    </message>
    <message>
        <source>AVC SD TV</source>
        <translation>AVC-SD-TV</translation>
    </message>
    <message>
        <source>Antenna Power</source>
        <translation>Antennenspeisung</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Audio-PID</translation>
    </message>
    <message>
        <source>Audio Type</source>
        <translation>Audiotyp</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Bandbreite</translation>
    </message>
    <message>
        <source>C-Band</source>
        <translation>C-Band</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Kabel</translation>
    </message>
    <message>
        <source>Centre Frequency</source>
        <translation>Mittenfrequenz</translation>
    </message>
    <message>
        <source>Centre Frequency(K)</source>
        <translation>Mittenfrequenz(K)</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Combo</source>
        <translation>Combo</translation>
    </message>
    <message>
        <source>Committed</source>
        <translation>Committed</translation>
    </message>
    <message>
        <source>Constellation</source>
        <translation>Konstellation</translation>
    </message>
    <message>
        <source>Country Code</source>
        <translation>Ländercode</translation>
    </message>
    <message>
        <source>DVB-S</source>
        <translation>DVB-S</translation>
    </message>
    <message>
        <source>DVB-S2</source>
        <translation>DVB-S2</translation>
    </message>
    <message>
        <source>DVB-T</source>
        <translation>DVB-T</translation>
    </message>
    <message>
        <source>DVB-T2</source>
        <translation>DVB-T2</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>DeliveryRow ID</source>
        <translation>DeliveryRow-ID</translation>
    </message>
    <message>
        <source>DiSEqC Mode</source>
        <translation>DiSEqC-Modus</translation>
    </message>
    <message>
        <source>DiSEqC Port</source>
        <translation>DiSEqC-Port</translation>
    </message>
    <message>
        <source>Dolby Digital</source>
        <translation>Dolby Digital</translation>
    </message>
    <message>
        <source>Dolby Digital Plus</source>
        <translation>Dolby Digital Plus</translation>
    </message>
    <message>
        <source>Eight ninths</source>
        <translation>Acht Neuntel</translation>
    </message>
    <message>
        <source>FEC</source>
        <translation>FEC</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>Five sixths</source>
        <translation>Fünf Sechstel</translation>
    </message>
    <message>
        <source>Four fifths</source>
        <translation>Vier Fünftel</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>HE-AAC</source>
        <translation>HE-AAC</translation>
    </message>
    <message>
        <source>HEVC</source>
        <translation>HEVC</translation>
    </message>
    <message>
        <source>HEVC TV</source>
        <translation>HEVC-TV</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Input Stream ID</source>
        <translation>Input-Stream-ID</translation>
    </message>
    <message>
        <source>LNB High LO(K)</source>
        <translation>LNB-LO hoch(K)</translation>
    </message>
    <message>
        <source>LNB Low LO(K)</source>
        <translation>LNB-LO tief(K)</translation>
    </message>
    <message>
        <source>LNB Power</source>
        <translation>LNB-Speisung</translation>
    </message>
    <message>
        <source>LNB Switch(K)</source>
        <translation>LNB-Umschaltung(K)</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>LNB-Typ</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links zirkular</translation>
    </message>
    <message>
        <source>Logical Channel</source>
        <translation>Logischer Kanal</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Längengrad</translation>
    </message>
    <message>
        <source>M520 Channel Database</source>
        <translation>M520-Kanaldatenbank</translation>
    </message>
    <message>
        <source>MPEG audio</source>
        <translation>MPEG-Audio</translation>
    </message>
    <message>
        <source>MPEG video</source>
        <translation>MPEG-Video</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modulation</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>Motor Position</source>
        <translation>Motorposition</translation>
    </message>
    <message>
        <source>MultiplexRow ID</source>
        <translation>MultiplexRow-ID</translation>
    </message>
    <message>
        <source>NVOD reference</source>
        <translation>NVOD-Referenz</translation>
    </message>
    <message>
        <source>NVOD time-shifted</source>
        <translation>NVOD zeitversetzt</translation>
    </message>
    <message>
        <source>Network ID</source>
        <translation>Netz-ID</translation>
    </message>
    <message>
        <source>Network Name</source>
        <translation>Netzname</translation>
    </message>
    <message>
        <source>Networks</source>
        <translation>Netze</translation>
    </message>
    <message>
        <source>Nine tenths</source>
        <translation>Neun Zehntel</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>One half</source>
        <translation>Ein Halb</translation>
    </message>
    <message>
        <source>Original Network ID</source>
        <translation>Original-Netz-ID</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PCR-PID</translation>
    </message>
    <message>
        <source>PLP ID</source>
        <translation>PLP-ID</translation>
    </message>
    <message>
        <source>PLS Code</source>
        <translation>PLS-Code</translation>
    </message>
    <message>
        <source>PLS Mode</source>
        <translation>PLS-Modus</translation>
    </message>
    <message>
        <source>Parental Lock</source>
        <translation>Jugendschutz</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Pilot</translation>
    </message>
    <message>
        <source>Polarization</source>
        <translation>Polarisation</translation>
    </message>
    <message>
        <source>ProgramRow ID</source>
        <translation>ProgramRow-ID</translation>
    </message>
    <message>
        <source>Provider Name</source>
        <translation>Anbieter</translation>
    </message>
    <message>
        <source>QAM128</source>
        <translation>QAM128</translation>
    </message>
    <message>
        <source>QAM16</source>
        <translation>QAM16</translation>
    </message>
    <message>
        <source>QAM256</source>
        <translation>QAM256</translation>
    </message>
    <message>
        <source>QAM32</source>
        <translation>QAM32</translation>
    </message>
    <message>
        <source>QAM64</source>
        <translation>QAM64</translation>
    </message>
    <message>
        <source>QPSK</source>
        <translation>QPSK</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Region Name</source>
        <translation>Regionsname</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>Regionen</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts zirkular</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>Root</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Satellitenname</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satelliten</translation>
    </message>
    <message>
        <source>Scan Flags</source>
        <translation>Suchlaufoptionen</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Verschlüsselt</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>Dienst-ID</translation>
    </message>
    <message>
        <source>Service Name</source>
        <translation>Dienstname</translation>
    </message>
    <message>
        <source>Service Type</source>
        <translation>Diensttyp</translation>
    </message>
    <message>
        <source>Seven eighths</source>
        <translation>Sieben Achtel</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Six sevenths</source>
        <translation>Sechs Siebtel</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Symbolrate</translation>
    </message>
    <message>
        <source>Symbol Rate(K)</source>
        <translation>Symbolrate(K)</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>T2-MI PID</source>
        <translation>T2-MI-PID</translation>
    </message>
    <message>
        <source>T2-MI PLP ID</source>
        <translation>T2-MI-PLP-ID</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Teletext</source>
        <translation>Videotext</translation>
    </message>
    <message>
        <source>Teletext PID</source>
        <translation>Videotext-PID</translation>
    </message>
    <message>
        <source>Terrestrial</source>
        <translation>Terrestrisch</translation>
    </message>
    <message>
        <source>Three fifths</source>
        <translation>Drei Fünftel</translation>
    </message>
    <message>
        <source>Three quarters</source>
        <translation>Drei Viertel</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>22-kHz-Ton</translation>
    </message>
    <message>
        <source>Tone Burst</source>
        <translation>Tone Burst</translation>
    </message>
    <message>
        <source>Transport Stream ID</source>
        <translation>Transportstrom-ID</translation>
    </message>
    <message>
        <source>Two thirds</source>
        <translation>Zwei Drittel</translation>
    </message>
    <message>
        <source>Uncommitted</source>
        <translation>Uncommitted</translation>
    </message>
    <message>
        <source>Unicable</source>
        <translation>Unicable</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universal</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Video-PID</translation>
    </message>
    <message>
        <source>Video Type</source>
        <translation>Videotyp</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
</TS>
