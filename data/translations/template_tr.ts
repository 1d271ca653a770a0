<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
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
        <translation>AVC HD TV</translation>
    </message>
    <message>
        <source>AVC SD TV</source>
        <translation>AVC SD TV</translation>
    </message>
    <message>
        <source>Antenna Power</source>
        <translation>Anten Beslemesi</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Ses PID</translation>
    </message>
    <message>
        <source>Audio Type</source>
        <translation>Ses Türü</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Bant Genişliği</translation>
    </message>
    <message>
        <source>C-Band</source>
        <translation>C-Bant</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Kablo</translation>
    </message>
    <message>
        <source>Centre Frequency</source>
        <translation>Merkez Frekans</translation>
    </message>
    <message>
        <source>Centre Frequency(K)</source>
        <translation>Merkez Frekans(K)</translation>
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
        <translation>Takımyıldız</translation>
    </message>
    <message>
        <source>Country Code</source>
        <translation>Ülke Kodu</translation>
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
        <translation>Veri</translation>
    </message>
    <message>
        <source>DeliveryRow ID</source>
        <translation>DeliveryRow Kimliği</translation>
    </message>
    <message>
        <source>DiSEqC Mode</source>
        <translation>DiSEqC Kipi</translation>
    </message>
    <message>
        <source>DiSEqC Port</source>
        <translation>DiSEqC Bağlantı Noktası</translation>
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
        <translation>Sekiz bölü dokuz</translation>
    </message>
    <message>
        <source>FEC</source>
        <translation>FEC</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>Five sixths</source>
        <translation>Beş bölü altı</translation>
    </message>
    <message>
        <source>Four fifths</source>
        <translation>Dört bölü beş</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekans</translation>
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
        <translation>HEVC TV</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Yatay</translation>
    </message>
    <message>
        <source>Input Stream ID</source>
        <translation>Giriş Akışı Kimliği</translation>
    </message>
    <message>
        <source>LNB High LO(K)</source>
        <translation>LNB Yüksek LO(K)</translation>
    </message>
    <message>
        <source>LNB Low LO(K)</source>
        <translation>LNB Düşük LO(K)</translation>
    </message>
    <message>
        <source>LNB Power</source>
        <translation>LNB Beslemesi</translation>
    </message>
    <message>
        <source>LNB Switch(K)</source>
        <translation>LNB Geçişi(K)</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>LNB Türü</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sol dairesel</translation>
    </message>
    <message>
        <source>Logical Channel</source>
        <translation>Mantıksal Kanal</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Boylam</translation>
    </message>
    <message>
        <source>M520 Channel Database</source>
        <translation>M520 Kanal Veritabanı</translation>
    </message>
    <message>
        <source>MPEG audio</source>
        <translation>MPEG ses</translation>
    </message>
    <message>
        <source>MPEG video</source>
        <translation>MPEG görüntü</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modülasyon</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>Motor Position</source>
        <translation>Motor Konumu</translation>
    </message>
    <message>
        <source>MultiplexRow ID</source>
        <translation>MultiplexRow Kimliği</translation>
    </message>
    <message>
        <source>NVOD reference</source>
        <translation>NVOD referansı</translation>
    </message>
    <message>
        <source>NVOD time-shifted</source>
        <translation>NVOD zaman kaydırmalı</translation>
    </message>
    <message>
        <source>Network ID</source>
        <translation>Ağ Kimliği</translation>
    </message>
    <message>
        <source>Network Name</source>
        <translation>Ağ Adı</translation>
    </message>
    <message>
        <source>Networks</source>
        <translation>Ağlar</translation>
    </message>
    <message>
        <source>Nine tenths</source>
        <translation>Dokuz bölü on</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>One half</source>
        <translation>Bir bölü iki</translation>
    </message>
    <message>
        <source>Original Network ID</source>
        <translation>Özgün Ağ Kimliği</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PCR PID</translation>
    </message>
    <message>
        <source>PLP ID</source>
        <translation>PLP Kimliği</translation>
    </message>
    <message>
        <source>PLS Code</source>
        <translation>PLS Kodu</translation>
    </message>
    <message>
        <source>PLS Mode</source>
        <translation>PLS Kipi</translation>
    </message>
    <message>
        <source>Parental Lock</source>
        <translation>Ebeveyn Kilidi</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Pilot</translation>
    </message>
    <message>
        <source>Polarization</source>
        <translation>Polarizasyon</translation>
    </message>
    <message>
        <source>ProgramRow ID</source>
        <translation>ProgramRow Kimliği</translation>
    </message>
    <message>
        <source>Provider Name</source>
        <translation>Sağlayıcı Adı</translation>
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
        <translation>Radyo</translation>
    </message>
    <message>
        <source>Region Name</source>
        <translation>Bölge Adı</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>Bölgeler</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sağ dairesel</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>Root</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Uydu</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Uydu Adı</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Uydular</translation>
    </message>
    <message>
        <source>Scan Flags</source>
        <translation>Tarama Bayrakları</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Şifreli</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>Servis Kimliği</translation>
    </message>
    <message>
        <source>Service Name</source>
        <translation>Servis Adı</translation>
    </message>
    <message>
        <source>Service Type</source>
        <translation>Servis Türü</translation>
    </message>
    <message>
        <source>Seven eighths</source>
        <translation>Yedi bölü sekiz</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Tekli</translation>
    </message>
    <message>
        <source>Six sevenths</source>
        <translation>Altı bölü yedi</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Atla</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Sembol Oranı</translation>
    </message>
    <message>
        <source>Symbol Rate(K)</source>
        <translation>Sembol Oranı(K)</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>T2-MI PID</source>
        <translation>T2-MI PID</translation>
    </message>
    <message>
        <source>T2-MI PLP ID</source>
        <translation>T2-MI PLP Kimliği</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Teletext</source>
        <translation>Teletekst</translation>
    </message>
    <message>
        <source>Teletext PID</source>
        <translation>Teletekst PID</translation>
    </message>
    <message>
        <source>Terrestrial</source>
        <translation>Karasal</translation>
    </message>
    <message>
        <source>Three fifths</source>
        <translation>Üç bölü beş</translation>
    </message>
    <message>
        <source>Three quarters</source>
        <translation>Üç bölü dört</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>22 kHz Ton</translation>
    </message>
    <message>
        <source>Tone Burst</source>
        <translation>Ton Patlaması</translation>
    </message>
    <message>
        <source>Transport Stream ID</source>
        <translation>Taşıma Akışı Kimliği</translation>
    </message>
    <message>
        <source>Two thirds</source>
        <translation>İki bölü üç</translation>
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
        <translation>Evrensel</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Dikey</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Görüntü PID</translation>
    </message>
    <message>
        <source>Video Type</source>
        <translation>Görüntü Türü</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
</context>
</TS>
