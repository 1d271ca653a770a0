<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>Backups</name>
    <message>
        <location filename="../../session/Backups.cpp" line="+29"/>
        <source>the old file could not be kept as a backup (%1)</source>
        <translation>eski dosya yedek olarak saklanamadı (%1)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>&quot;%1&quot; is no file the editor opens.</source>
        <translation>&quot;%1&quot; düzenleyicinin açtığı bir dosya değil.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The backup &quot;%1&quot; could not be read.
%2</source>
        <translation>&quot;%1&quot; yedeği okunamadı.
%2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Restore Backup</source>
        <translation>Yedeği Geri Yükle</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Restored the backup of %1</source>
        <translation>%1 yedeği geri yüklendi</translation>
    </message>
</context>
<context>
    <name>Bridge</name>
    <message>
        <location filename="../../bridge/ImageBridge.cpp" line="+133"/>
        <source>the library does not start with the template&apos;s limits: tables %1, views %2, storages %3</source>
        <translation>kütüphane şablonun sınırlarıyla başlamıyor: tablo %1, görünüm %2, depolama %3</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the template lets the library hold %1 tables; this is table %2</source>
        <translation>şablon, kütüphanenin en çok %1 tablo tutmasına izin veriyor; bu, %2 numaralı tablo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the library refuses it with status %1</source>
        <translation>kütüphane bunu %1 durum koduyla reddediyor</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>the library refuses the block with status %1</source>
        <translation>kütüphane bloğu %1 durum koduyla reddediyor</translation>
    </message>
    <message>
        <location line="+180"/>
        <source>the image holds no records</source>
        <translation>imaj hiç kayıt içermiyor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>none of the image&apos;s %1 records belongs to a root table of the template</source>
        <translation>imajın %1 kaydının hiçbiri şablonun bir kök tablosuna ait değil</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Imported Tables:</source>
        <translation>İçe Aktarılan Tablolar:</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Saved Tables:</source>
        <translation>Kaydedilen Tablolar:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>the image is larger than the template&apos;s largest image size (%1 bytes)</source>
        <translation>imaj, şablonun en büyük imaj boyutundan (%1 bayt) büyük</translation>
    </message>
    <message>
        <location filename="../../bridge/ImageProbe.cpp" line="+40"/>
        <source>the file does not begin with &quot;DAOL&quot;: it is not a database image</source>
        <translation>dosya &quot;DAOL&quot; ile başlamıyor: bir veritabanı imajı değil</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>it is not a regular file</source>
        <translation>normal bir dosya değil</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the file shrank while it was read</source>
        <translation>dosya okunurken küçüldü</translation>
    </message>
    <message>
        <location line="+152"/>
        <source>the file is empty</source>
        <translation>dosya boş</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file ends at byte %1; the header needs %2</source>
        <translation>dosya %1. baytta bitiyor; başlık %2 bayt gerektiriyor</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 holds %2 bytes, fewer than a table&apos;s head (%3)</source>
        <translation>%1, %2 bayt içeriyor; bu, bir tablo başının boyutundan (%3) az</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 lists %2 sections, more than the %3 a table has</source>
        <translation>%1, %2 bölüm listeliyor; bu, bir tablonun sahip olduğu %3 bölümden fazla</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the image&apos;s table %1 holds up to %2 records, the template&apos;s up to %3</source>
        <translation>imajın %1 tablosu en çok %2 kayıt tutuyor, şablonunki en çok %3</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>section %1 of %2 runs past the block&apos;s end (to byte %3 of %4)</source>
        <translation>%2 içindeki %1. bölüm bloğun sonunu aşıyor (%3. bayta kadar; blok %4 bayt)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the image&apos;s records of %1 are %2 bytes long, the template&apos;s are %3</source>
        <translation>imajda %1 kayıtları %2 bayt uzunluğunda, şablondakiler %3 bayt</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>the header&apos;s version tag is %1, the library&apos;s is &quot;KV02&quot;</source>
        <translation>başlığın sürüm etiketi %1, kütüphaneninki &quot;KV02&quot;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the image&apos;s storage is %1, the template&apos;s is %2</source>
        <translation>imajın depolaması %1, şablonunki %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the image is compressed, the template&apos;s is not</source>
        <translation>imaj sıkıştırılmış, şablonunki sıkıştırılmamış</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the image is not compressed, the template&apos;s is</source>
        <translation>imaj sıkıştırılmamış, şablonunki sıkıştırılmış</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the header&apos;s compress flag is %1, the template&apos;s is %2</source>
        <translation>başlığın sıkıştırma bayrağı %1, şablonunki %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the header&apos;s stamp is %1, the template&apos;s is %2</source>
        <translation>başlığın damgası %1, şablonunki %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>the header fails its CRC check</source>
        <translation>başlık CRC denetiminden geçemiyor</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the image&apos;s item table is empty</source>
        <translation>imajın öğe tablosu boş</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the image&apos;s item table names only %1</source>
        <translation>imajın öğe tablosunda yalnızca %1 var</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>block %1 (%2)</source>
        <translation>blok %1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the item table places %1 impossibly: %2 bytes at byte %3</source>
        <translation>öğe tablosu %1 için olanaksız bir konum veriyor: %3. baytta %2 bayt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file ends at byte %1; the item table needs %2</source>
        <translation>dosya %1. baytta bitiyor; öğe tablosu %2 bayt gerektiriyor</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the item table gives %1 %2 stored bytes for %3 bytes of contents</source>
        <translation>öğe tablosu %1 için %3 bayt içeriğe karşılık %2 saklanan bayt veriyor</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 fails its CRC check</source>
        <translation>%1 CRC denetiminden geçemiyor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 claims %2 bytes of contents, more than any table holds</source>
        <translation>%1, %2 bayt içerik bildiriyor; bu, herhangi bir tablonun tutabileceğinden fazla</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 does not decompress</source>
        <translation>%1 sıkıştırması açılamıyor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 decompresses to %2 bytes, its item says %3</source>
        <translation>%1 açıldığında %2 bayt oluyor, öğesi %3 diyor</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 does not begin with &quot;DAOL&quot;</source>
        <translation>%1 &quot;DAOL&quot; ile başlamıyor</translation>
    </message>
</context>
<context>
    <name>Channels</name>
    <message>
        <location filename="../../session/ChannelPlanList.cpp" line="+75"/>
        <source>Favourite</source>
        <translation>Favori</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Parental Lock</source>
        <translation>Ebeveyn Kilidi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Skip</source>
        <translation>Atla</translation>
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
        <translation>%1 ayarla</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Clear %1</source>
        <translation>%1 kaldır</translation>
    </message>
    <message>
        <location filename="../ChannelListModel.cpp" line="+180"/>
        <source>Renumber Channels</source>
        <translation>Kanalları Yeniden Numarala</translation>
    </message>
    <message>
        <location filename="../ChannelPlanPane.cpp" line="+78"/>
        <source>Moving these rows renumbers %1 channels:</source>
        <translation>Bu satırları taşımak %1 kanalı yeniden numaralar:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Renumber them?</source>
        <translation>Yeniden numaralansın mı?</translation>
    </message>
</context>
<context>
    <name>Exchange</name>
    <message>
        <location filename="../../exchange/IniSatelliteList.cpp" line="+288"/>
        <source>position &quot;%1&quot;</source>
        <translation>konum &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+3"/>
        <location line="+3"/>
        <source>position %1</source>
        <translation>konum %1</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>system %1</source>
        <translation>sistem %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>modulation %1</source>
        <translation>modülasyon %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>; %1 value not held: </source>
        <translation>; %1 değer tutulmadı: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>; %1 values not held: </source>
        <translation>; %1 değer tutulmadı: </translation>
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
        <translation>akış kimliği %1</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>More than %1 entries, twice what the template holds.</source>
        <translation>%1 girdiden fazla; şablonun alabileceğinin iki katı.</translation>
    </message>
    <message>
        <location line="+48"/>
        <location filename="../../exchange/XmlSatelliteList.cpp" line="+131"/>
        <location filename="../../exchange/workbook/WorkbookImport.cpp" line="+209"/>
        <source>Imported Tables: </source>
        <translation>İçe Aktarılan Tablolar: </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The file is too large: larger than %1 MiB.</source>
        <translation>Dosya çok büyük: %1 MiB&apos;tan büyük.</translation>
    </message>
    <message>
        <location filename="../../exchange/IniSatelliteList.h" line="+21"/>
        <source>Found not valid satellite information</source>
        <translation>Geçerli olmayan uydu bilgisi bulundu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to insert satellite information!</source>
        <translation>Uydu bilgisi eklenemedi!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Found not valid transponder information!</source>
        <translation>Geçerli olmayan transponder bilgisi bulundu!</translation>
    </message>
    <message>
        <location filename="../../exchange/XmlSatelliteList.cpp" line="+156"/>
        <source>Satellite:%1 &quot;%2&quot; must be %3</source>
        <translation>Uydu:%1 &quot;%2&quot; %3 olmalı</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&quot;%1&quot; has room for %2 records: the first %3 of the list were read, the other %4 left out.</source>
        <translation>&quot;%1&quot; en çok %2 kayıt alabiliyor: listenin ilk %3 kaydı okundu, kalan %4 kayıt dışarıda bırakıldı.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>%1
line %2: %3</source>
        <translation>%1
satır %2: %3</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>not a regular file</source>
        <translation>normal bir dosya değil</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>larger than %1 MiB</source>
        <translation>boyutu %1 MiB sınırını aşıyor</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file could not be read</source>
        <translation>dosya okunamadı</translation>
    </message>
    <message>
        <location filename="../../exchange/XmlSatelliteList.h" line="+25"/>
        <source>Failed to open the xml data file!</source>
        <translation>XML veri dosyası açılamadı!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to read the xml data file!</source>
        <translation>XML veri dosyası okunamadı!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid the XML file!</source>
        <translation>Geçersiz XML dosyası!</translation>
    </message>
    <message>
        <location filename="../../exchange/workbook/Workbook.h" line="+17"/>
        <source>Invalid excel file</source>
        <translation>Geçersiz Excel dosyası</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid parameter!</source>
        <translation>Geçersiz parametre!</translation>
    </message>
    <message>
        <location filename="../../exchange/workbook/WorkbookExport.cpp" line="+249"/>
        <source>Failed to write the workbook &quot;%1&quot;
%2</source>
        <translation>&quot;%1&quot; çalışma kitabı yazılamadı
%2</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>1 record repeats the record before it in every exported column and will read back merged into it.</source>
        <translation>1 kayıt, dışa aktarılan her sütunda kendinden önceki kaydı tekrarlıyor ve geri okunurken onunla birleşecek.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 records repeat the record before them in every exported column and will read back merged into it.</source>
        <translation>%1 kayıt, dışa aktarılan her sütunda kendinden önceki kaydı tekrarlıyor ve geri okunurken onunla birleşecek.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>1 record has no exported value and will not read back.</source>
        <translation>1 kaydın dışa aktarılan hiçbir değeri yok; geri okunmayacak.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 records have no exported value and will not read back.</source>
        <translation>%1 kaydın dışa aktarılan hiçbir değeri yok; geri okunmayacaklar.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>the field &quot;%1&quot; has no valid column</source>
        <translation>&quot;%1&quot; alanının geçerli bir sütunu yok</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the template has no root table for the worksheet &quot;%1&quot;</source>
        <translation>şablonda &quot;%1&quot; çalışma sayfası için kök tablo yok</translation>
    </message>
    <message>
        <location filename="../../exchange/workbook/WorkbookImport.cpp" line="-131"/>
        <source>Row:%1 &quot;%2&quot; must be %3</source>
        <translation>Satır:%1 &quot;%2&quot; %3 olmalı</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Failed to open the workbook &quot;%1&quot;
%2</source>
        <translation>&quot;%1&quot; çalışma kitabı açılamadı
%2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The workbook &quot;%1&quot; has no worksheet named &quot;%2&quot;</source>
        <translation>&quot;%1&quot; çalışma kitabında &quot;%2&quot; adlı bir çalışma sayfası yok</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Failed to read the workbook &quot;%1&quot;
%2</source>
        <translation>&quot;%1&quot; çalışma kitabı okunamadı
%2</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/BroadcastExport.cpp" line="+229"/>
        <source>Nothing to export: no transponders.</source>
        <translation>Dışa aktarılacak bir şey yok: transponder yok.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+16"/>
        <source>transponders without services</source>
        <translation>servissiz transponderler</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>channel numbers given twice</source>
        <translation>iki kez verilen kanal numaraları</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>names with &quot;,&quot; or &quot;;&quot;</source>
        <translation>&quot;,&quot; veya &quot;;&quot; içeren adlar</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>names with &quot;]&quot;</source>
        <translation>&quot;]&quot; içeren adlar</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+130"/>
        <location line="+23"/>
        <source>%1 %2 has no choice in %3</source>
        <translation>%1 %2 için %3 alanında seçenek yok</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>%1 %2 is outside %3&apos;s range %4</source>
        <translation>%1 %2, %3 alanının %4 aralığı dışında</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>no frequency field</source>
        <translation>frekans alanı yok</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>frequency %1 is outside %2&apos;s range %3</source>
        <translation>frekans %1, %2 alanının %3 aralığı dışında</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>frequency %1 is outside %2&apos;s range</source>
        <translation>frekans %1, %2 alanının aralığı dışında</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>No template is loaded.</source>
        <translation>Yüklü şablon yok.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: nothing imported. The template lacks the roles this import needs: %2</source>
        <translation>%1: hiçbir şey içe aktarılmadı. Şablonda bu içe aktarmanın gerektirdiği roller eksik: %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>repeats line %1</source>
        <translation>%1. satırı yineliyor</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its transponder was left out: %1</source>
        <translation>transponderi dışarıda bırakıldı: %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Imported from %1: %2, %3 (%4), %5 (%6)</source>
        <comment>import summary: the file, then the counts</comment>
        <translation>%1 kaynağından içe aktarıldı: %2, %3 (%4), %5 (%6)</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln delivery record(s)</source>
        <translation>
            <numerusform>%Ln iletim kaydı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln transponder(s)</source>
        <translation>
            <numerusform>%Ln transponder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln found</source>
        <comment>transponders already there</comment>
        <translation>
            <numerusform>%Ln bulundu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln service(s)</source>
        <translation>
            <numerusform>%Ln servis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln updated</source>
        <comment>services already there</comment>
        <translation>
            <numerusform>%Ln güncellendi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>; %Ln entr(y|ies) repeat(s|) an earlier one</source>
        <translation>
            <numerusform>; %Ln girdi önceki bir girdiyi yineliyor</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>no table</source>
        <translation>tablo yok</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>a %1 chain</source>
        <translation>bir %1 zinciri</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>a service table under %1</source>
        <translation>%1 altında bir servis tablosu</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>no room: %1 holds %2 records</source>
        <translation>yer yok: %1 en çok %2 kayıt tutar</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>no orbital position: the list names no satellite</source>
        <translation>yörünge konumu yok: liste hiçbir uydu adı vermiyor</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>longitude</source>
        <translation>boylam</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1 &quot;%2&quot; named &quot;%3&quot;: another record has its name</source>
        <translation>%1 &quot;%2&quot;, &quot;%3&quot; olarak adlandırıldı: bu ad başka bir kayıtta var</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the delivery record could not be made</source>
        <translation>iletim kaydı oluşturulamadı</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>polarization</source>
        <translation>polarizasyon</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>symbol rate</source>
        <translation>sembol oranı</translation>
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
        <translation>sistem</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/BroadcastFields.cpp" line="+1"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+3"/>
        <source>modulation</source>
        <translation>modülasyon</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+14"/>
        <source>stream id</source>
        <translation>akış kimliği</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+3"/>
        <source>PLS mode</source>
        <translation>PLS modu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>PLS code</source>
        <translation>PLS kodu</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/BroadcastFields.cpp" line="-63"/>
        <source>services</source>
        <translation>servisler</translation>
    </message>
    <message>
        <location line="+60"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="-17"/>
        <source>pilot</source>
        <translation>pilot</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+3"/>
        <source>roll-off</source>
        <translation>roll-off</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+4"/>
        <source>inversion</source>
        <translation>inversiyon</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+13"/>
        <source>bandwidth</source>
        <translation>bant genişliği</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+3"/>
        <source>transmission mode</source>
        <translation>iletim modu</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+4"/>
        <source>guard interval</source>
        <translation>koruma aralığı</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+4"/>
        <source>hierarchy</source>
        <translation>hiyerarşi</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+4"/>
        <source>PLP id</source>
        <translation>PLP kimliği</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>provider</source>
        <translation>sağlayıcı</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>audio languages</source>
        <translation>ses dilleri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>audio PIDs past the first</source>
        <translation>ilkinden sonraki ses PID&apos;leri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CA ids (kept as scrambled)</source>
        <translation>CA kimlikleri (şifreli olarak korundu)</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>%1 (%2 record)</source>
        <translation>%1 (%2 kayıt)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 (%2 records)</source>
        <translation>%1 (%2 kayıt)</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+19"/>
        <source>delivery system %1 has no place in this template</source>
        <translation>%1 iletim sisteminin bu şablonda yeri yok</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>the transponder could not be made</source>
        <translation>transponder oluşturulamadı</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+99"/>
        <source>value left out: %1</source>
        <translation>değer dışarıda bırakıldı: %1</translation>
    </message>
    <message>
        <location line="-80"/>
        <source>no service id</source>
        <translation>servis kimliği yok</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>repeats the service of line %1</source>
        <translation>%1. satırdaki servisi yineliyor</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>service id</source>
        <translation>servis kimliği</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>service type</source>
        <translation>servis türü</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>video PID</source>
        <translation>video PID</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/BroadcastFields.cpp" line="-71"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+2"/>
        <source>video type</source>
        <translation>video türü</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+7"/>
        <source>audio PID</source>
        <translation>ses PID</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/BroadcastFields.cpp" line="+1"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+1"/>
        <source>audio type</source>
        <translation>ses türü</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PCR PID</source>
        <translation>PCR PID</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+6"/>
        <source>teletext PID</source>
        <translation>teletekst PID</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+2"/>
        <source>scrambled</source>
        <translation>şifreli</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+3"/>
        <source>channel number</source>
        <translation>kanal numarası</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+13"/>
        <source>the service could not be made</source>
        <translation>servis oluşturulamadı</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/BroadcastList.cpp" line="+220"/>
        <source>the file is larger than any channel list (%1 MiB at most)</source>
        <translation>dosya herhangi bir kanal listesinden büyük (en çok %1 MiB)</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+4"/>
        <source>binary data, not a scan table or channel list</source>
        <translation>ikili veri; tarama tablosu ya da kanal listesi değil</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>not a scan table or channel list (DVBv5, channel, zap or VDR)</source>
        <translation>tarama tablosu ya da kanal listesi değil (DVBv5, channel, zap ya da VDR)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: no transponder or service could be read</source>
        <translation>%1: hiçbir transponder ya da servis okunamadı</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1: cannot be read, or larger than any channel list (%2 MiB at most)</source>
        <translation>%1: okunamıyor ya da her kanal listesinden büyük (en çok %2 MiB)</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/LibDvbFiles.cpp" line="+246"/>
        <source>characters a scan table line cannot hold</source>
        <translation>bir tarama tablosu satırının tutamayacağı karakterler</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unknown delivery system &quot;%1&quot;</source>
        <translation>bilinmeyen iletim sistemi &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 values, more than a scan table line has</source>
        <translation>%1 değer, bir tarama tablosu satırındakinden fazla</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+58"/>
        <source>value &quot;%1...&quot; too long</source>
        <translation>&quot;%1...&quot; değeri çok uzun</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>a value outside any [section]</source>
        <translation>hiçbir [bölüm] içinde olmayan bir değer</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+4"/>
        <source>not a KEY = value line</source>
        <translation>KEY = değer biçiminde bir satır değil</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>characters %1 cannot hold</source>
        <translation>%1 alanının tutamayacağı karakterler</translation>
    </message>
    <message>
        <location line="-150"/>
        <source>value of %1 too long</source>
        <translation>%1 değeri çok uzun</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+124"/>
        <location line="+2"/>
        <source>%1 takes a number, not &quot;%2&quot;</source>
        <translation>%1 bir sayı bekler, &quot;%2&quot; değil</translation>
    </message>
    <message>
        <location line="-121"/>
        <source>%1 takes numbers, not &quot;%2&quot;</source>
        <translation>%1 sayılar bekler, &quot;%2&quot; değil</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>more than %1 numbers for %2</source>
        <translation>%2 için %1 sayıdan fazla</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&quot;%1&quot; is not a value %2 takes</source>
        <translation>&quot;%1&quot;, %2 için geçerli bir değer değil</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>%1: more than %2 entries, twice what the template holds</source>
        <translation>%1: %2 girdiden fazla, şablonun alabileceğinin iki katı</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>unknown key %1</source>
        <translation>bilinmeyen anahtar %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>more than %1 settings in one entry</source>
        <translation>bir girdide %1 ayardan fazla</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 fields where a zap line has 6, 7, 8, 9 or 13</source>
        <translation>%1 alan; bir zap satırında 6, 7, 8, 9 ya da 13 olur</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 fields where this list has %2</source>
        <translation>%1 alan; bu listede %2 var</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>characters a zap line cannot hold</source>
        <translation>bir zap satırının tutamayacağı karakterler</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>field %1 takes a number, not &quot;%2&quot;</source>
        <translation>%1. alan bir sayı bekler, &quot;%2&quot; değil</translation>
    </message>
    <message>
        <location line="+217"/>
        <source>no delivery system</source>
        <translation>iletim sistemi yok</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>no frequency</source>
        <translation>frekans yok</translation>
    </message>
    <message>
        <location line="+202"/>
        <source>The DVB library writes DVBv5, scan table and zap files only.</source>
        <translation>DVB kitaplığı yalnızca DVBv5, tarama tablosu ve zap dosyaları yazar.</translation>
    </message>
    <message>
        <location line="+65"/>
        <location line="+27"/>
        <source>The DVB library could not write the list.</source>
        <translation>DVB kitaplığı listeyi yazamadı.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The DVB library could not write the list: %1</source>
        <translation>DVB kitaplığı listeyi yazamadı: %1</translation>
    </message>
    <message>
        <location line="-88"/>
        <source>Out of memory.</source>
        <translation>Bellek yetersiz.</translation>
    </message>
    <message>
        <location line="-424"/>
        <source>polarization &quot;%1&quot; is not H, V, L or R</source>
        <translation>polarizasyon &quot;%1&quot; H, V, L ya da R değil</translation>
    </message>
    <message>
        <location line="+524"/>
        <source>%1: not a format the DVB library reads</source>
        <translation>%1: DVB kütüphanesinin okuduğu bir biçim değil</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: no zap line could be read</source>
        <translation>%1: hiçbir zap satırı okunamadı</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1: no room to hand the file to the DVB library</source>
        <translation>%1: dosyayı DVB kütüphanesine vermek için yer yok</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: the DVB library cannot read it</source>
        <translation>%1: DVB kütüphanesi bunu okuyamıyor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: the DVB library cannot read it (%2)</source>
        <translation>%1: DVB kütüphanesi bunu okuyamıyor (%2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>refused by the DVB library</source>
        <translation>DVB kütüphanesi tarafından reddedildi</translation>
    </message>
    <message>
        <location filename="../../exchange/workbook/WorkbookReader.cpp" line="+126"/>
        <source>it is not a regular file</source>
        <translation>normal bir dosya değil</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the file is neither an .xlsx nor an .xls workbook</source>
        <translation>dosya ne .xlsx ne de .xls çalışma kitabı</translation>
    </message>
    <message>
        <location filename="../../exchange/workbook/WorkbookWriter.cpp" line="+149"/>
        <source>the name is not a file name</source>
        <translation>ad bir dosya adı değil</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the worksheet &quot;%1&quot; cannot be added: %2</source>
        <translation>&quot;%1&quot; çalışma sayfası eklenemiyor: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+248"/>
        <source>no workbook</source>
        <translation>çalışma kitabı yok</translation>
    </message>
    <message>
        <location line="-246"/>
        <source>a name has 1 to 31 characters</source>
        <translation>bir ad 1 ile 31 karakter arasında olmalı</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a name has none of []:*?/\</source>
        <translation>bir ad []:*?/\ karakterlerinden hiçbirini içeremez</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a name neither starts nor ends with &apos;</source>
        <translation>bir ad &apos; ile başlayamaz ve bitemez</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the workbook has a worksheet of that name</source>
        <translation>çalışma kitabında bu adda bir çalışma sayfası zaten var</translation>
    </message>
    <message>
        <location line="+61"/>
        <location filename="../../exchange/workbook/XlsReader.cpp" line="+250"/>
        <location filename="../../exchange/workbook/XlsxReader.cpp" line="+295"/>
        <source>no such worksheet</source>
        <translation>böyle bir çalışma sayfası yok</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>more rows than a worksheet holds</source>
        <translation>bir çalışma sayfasının alabileceğinden fazla satır</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the rows of a worksheet must come in order</source>
        <translation>bir çalışma sayfasının satırları sırayla gelmeli</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>column %1 lies outside a worksheet</source>
        <translation>%1 sütunu çalışma sayfasının dışında</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a text is longer than the 32,767 characters a cell holds</source>
        <translation>bir metin, bir hücrenin alabileceği 32.767 karakterden uzun</translation>
    </message>
    <message>
        <location filename="../../exchange/workbook/XlsReader.cpp" line="-219"/>
        <source>the file cannot be opened</source>
        <translation>dosya açılamıyor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is damaged (crafted)</source>
        <translation>bozuk (kasıtlı olarak hazırlanmış)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is protected by a password</source>
        <translation>parola ile korunuyor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is damaged or not a workbook (error %1)</source>
        <translation>bozuk ya da çalışma kitabı değil (hata %1)</translation>
    </message>
    <message>
        <location line="+150"/>
        <source>reading it takes too long</source>
        <translation>okunması çok uzun sürüyor</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it is too large</source>
        <translation>çok büyük</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>it is damaged (its reader stopped)</source>
        <translation>bozuk (okuyucusu durdu)</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+12"/>
        <source>worksheet &quot;%1&quot; cannot be read</source>
        <translation>&quot;%1&quot; çalışma sayfası okunamıyor</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>it is damaged (its reader sent no usable answer)</source>
        <translation>bozuk (okuyucusu kullanılabilir bir yanıt göndermedi)</translation>
    </message>
    <message>
        <location filename="../../exchange/workbook/XlsxReader.cpp" line="-54"/>
        <source>its workbook part is not well-formed</source>
        <translation>çalışma kitabı bölümü iyi biçimlendirilmemiş</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>its workbook relationships are not well-formed</source>
        <translation>çalışma kitabı ilişkileri iyi biçimlendirilmemiş</translation>
    </message>
    <message>
        <location line="+242"/>
        <source>its shared strings are damaged or too many</source>
        <translation>paylaşılan dizeleri bozuk ya da çok fazla</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>it has no part &quot;%1&quot;</source>
        <translation>&quot;%1&quot; bölümü yok</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>its part &quot;%1&quot; cannot be read</source>
        <translation>&quot;%1&quot; bölümü okunamıyor</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+27"/>
        <source>its part &quot;%1&quot; is too large</source>
        <translation>&quot;%1&quot; bölümü çok büyük</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>its part &quot;%1&quot; cannot be read: %2</source>
        <translation>&quot;%1&quot; bölümü okunamıyor: %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>its part &quot;%1&quot; is damaged: %2</source>
        <translation>&quot;%1&quot; bölümü bozuk: %2</translation>
    </message>
    <message>
        <location line="+80"/>
        <location line="+14"/>
        <source>it is not a readable zip container: %1</source>
        <translation>okunabilir bir zip kapsayıcısı değil: %1</translation>
    </message>
    <message>
        <location filename="../../exchange/xml/XmlStream.cpp" line="+33"/>
        <source>the element &lt;%1&gt; is not closed</source>
        <translation>&lt;%1&gt; öğesi kapatılmamış</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the document is empty</source>
        <translation>belge boş</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>text after the last element</source>
        <translation>son öğeden sonra metin</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>a declaration stands after the document&apos;s start</source>
        <translation>bir bildirim belgenin başından sonra geliyor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a declaration is not closed</source>
        <translation>bir bildirim kapatılmamış</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a comment is not closed</source>
        <translation>bir yorum kapatılmamış</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a CDATA section is not closed</source>
        <translation>bir CDATA bölümü kapatılmamış</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a &quot;&lt;!&quot; section is not closed</source>
        <translation>bir &quot;&lt;!&quot; bölümü kapatılmamış</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>a tag without a name</source>
        <translation>adı olmayan bir etiket</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the tag &lt;%1&gt; is not closed</source>
        <translation>&lt;%1&gt; etiketi kapatılmamış</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>unexpected characters in the tag &lt;%1&gt;</source>
        <translation>&lt;%1&gt; etiketinde beklenmeyen karakterler</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the attribute &quot;%1&quot; has no value</source>
        <translation>&quot;%1&quot; özniteliğinin değeri yok</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the value of &quot;%1&quot; is not quoted</source>
        <translation>&quot;%1&quot; değeri tırnak içinde değil</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the value of &quot;%1&quot; is not closed</source>
        <translation>&quot;%1&quot; değeri kapatılmamış</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the tag &lt;%1&gt; has more than %2 attributes</source>
        <translation>&lt;%1&gt; etiketinde %2 öznitelikten fazlası var</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the tag &lt;%1&gt; repeats the attribute &quot;%2&quot;</source>
        <translation>&lt;%1&gt; etiketi &quot;%2&quot; özniteliğini yineliyor</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the end tag &lt;/%1&gt; does not close &lt;%2&gt;</source>
        <translation>&lt;/%1&gt; bitiş etiketi &lt;%2&gt; öğesini kapatmıyor</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>elements nested deeper than %1</source>
        <translation>öğeler %1 düzeyden derin iç içe</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/VdrChannels.cpp" line="+200"/>
        <source>%1 fields where a channel line has 13</source>
        <translation>%1 alan; bir kanal satırında 13 olur</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no source</source>
        <translation>kaynak yok</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>source %1 names no orbital position</source>
        <translation>%1 kaynağı bir yörünge konumu belirtmiyor</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+4"/>
        <location line="+4"/>
        <location line="+6"/>
        <source>unknown source %1</source>
        <translation>bilinmeyen kaynak %1</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>an IPTV channel, not a broadcast one</source>
        <translation>bir IPTV kanalı, yayın kanalı değil</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>frequency %1 is not a number</source>
        <translation>frekans %1 bir sayı değil</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>symbol rate %1 is not a number</source>
        <translation>sembol oranı %1 bir sayı değil</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>teletext PID %1</source>
        <translation>teletekst PID %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CA id %1 is not a hexadecimal number</source>
        <translation>CA kimliği %1 onaltılık bir sayı değil</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>service id %1 is not a number</source>
        <translation>servis kimliği %1 bir sayı değil</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>network id %1 is not a number</source>
        <translation>ağ kimliği %1 bir sayı değil</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>transport stream id %1 is not a number</source>
        <translation>taşıma akışı kimliği %1 bir sayı değil</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>parameters %1 cannot be read</source>
        <translation>%1 parametreleri okunamıyor</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>no name</source>
        <translation>ad yok</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>video PID %1 cannot be read</source>
        <translation>video PID %1 okunamıyor</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PCR PID %1 cannot be read</source>
        <translation>PCR PID %1 okunamıyor</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>video type %1 cannot be read</source>
        <translation>video türü %1 okunamıyor</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>audio PID %1 cannot be read</source>
        <translation>ses PID %1 okunamıyor</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>audio type %1 cannot be read</source>
        <translation>ses türü %1 okunamıyor</translation>
    </message>
    <message>
        <location filename="../../exchange/FileKinds.cpp" line="+112"/>
        <source>&quot;%1&quot; is a channel order: it numbers the services of a document, it holds none.</source>
        <translation>&quot;%1&quot; bir kanal sırasıdır: bir belgenin servislerini numaralandırır, kendisi servis içermez.</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <location filename="../../model/FieldCodec.h" line="+22"/>
        <source>Invalid parameter for transforming data format!</source>
        <translation>Veri biçimi dönüştürmek için geçersiz parametre!</translation>
    </message>
    <message>
        <location filename="../../model/TemplateLoader.h" line="+14"/>
        <source>Failed to open the data config file!</source>
        <translation>Veri yapılandırma dosyası açılamadı!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to read the data config file!</source>
        <translation>Veri yapılandırma dosyası okunamadı!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid data config file!</source>
        <translation>Geçersiz veri yapılandırma dosyası!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to transform the data definition!</source>
        <translation>Veri tanımı dönüştürülemedi!</translation>
    </message>
    <message>
        <location filename="../../model/TemplateLoader.cpp" line="+228"/>
        <source>the file cannot be read</source>
        <translation>dosya okunamıyor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is not a regular file</source>
        <translation>normal bir dosya değil</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the file holds no XML</source>
        <translation>dosya XML içermiyor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an element is not closed by its own end tag</source>
        <translation>bir öğe kendi bitiş etiketiyle kapatılmamış</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>an element cannot be read</source>
        <translation>bir öğe okunamıyor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>an attribute cannot be read</source>
        <translation>bir öznitelik okunamıyor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>text cannot be read</source>
        <translation>metin okunamıyor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a CDATA section cannot be read</source>
        <translation>bir CDATA bölümü okunamıyor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a comment cannot be read</source>
        <translation>bir yorum okunamıyor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a declaration cannot be read</source>
        <translation>bir bildirim okunamıyor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>elements are nested too deeply</source>
        <translation>öğeler çok derin iç içe geçmiş</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the XML is not well-formed</source>
        <translation>XML iyi biçimlendirilmemiş</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>line %1: %2</source>
        <translation>satır %1: %2</translation>
    </message>
    <message>
        <location filename="../../model/DisplayRules.cpp" line="+98"/>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>%1 or %2</source>
        <translation>%1 ya da %2</translation>
    </message>
</context>
<context>
    <name>Plan</name>
    <message>
        <location filename="../../quality/ChannelPlan.cpp" line="+170"/>
        <source>Moving &quot;%1&quot; off a taken number needs %2, beyond the highest, %3.</source>
        <translation>&quot;%1&quot; dolu bir numaradan kaydırmak için %2 gerekir; bu en yüksek numaranın (%3) üstünde.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 numbers are taken by other services; nothing was numbered.</source>
        <translation>%1 numara başka servislerce kullanılıyor; hiçbir şey numaralandırılmadı.</translation>
    </message>
    <message>
        <location line="+230"/>
        <source>The step must be 1 or more.</source>
        <translation>Adım en az 1 olmalıdır.</translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+154"/>
        <source>&quot;%1&quot; would take %2, beyond the highest number, %3.</source>
        <translation>&quot;%1&quot; %2 numarasını alırdı; bu en yüksek numaranın (%3) üstünde.</translation>
    </message>
    <message>
        <location line="-93"/>
        <location line="+22"/>
        <source>Cannot read &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; okunamıyor.</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>&quot;%1&quot; is no channel order, image, workbook or channel list.</source>
        <translation>&quot;%1&quot; bir kanal sırası, imaj, çalışma kitabı veya kanal listesi değil.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot read the image &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; imajı okunamıyor.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>&quot;%1&quot; would take %2, outside the numbers %3-%4.</source>
        <translation>&quot;%1&quot; %2 numarasını alırdı; bu %3-%4 aralığının dışında.</translation>
    </message>
    <message>
        <location filename="../../session/PlanServices.cpp" line="+297"/>
        <source>Failed to write the channel order &quot;%1&quot;
%2</source>
        <translation>&quot;%1&quot; kanal sırası yazılamadı
%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Written: %1 numbered services; %2 without a number left out</source>
        <translation>Yazıldı: %1 numaralı servis; numarasız %2 servis dışarıda bırakıldı</translation>
    </message>
</context>
<context>
    <name>Quality</name>
    <message>
        <location filename="../../transfer/BroadcastCommands.cpp" line="+28"/>
        <source>No template is loaded.</source>
        <translation>Yüklü şablon yok.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The open records could not be copied.</source>
        <translation>Açık kayıtlar kopyalanamadı.</translation>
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
            <numerusform>%Ln iletim kaydı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln transponder(s)</source>
        <translation>
            <numerusform>%Ln transponder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln found</source>
        <comment>transponders already there</comment>
        <translation>
            <numerusform>%Ln bulundu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln service(s)</source>
        <translation>
            <numerusform>%Ln servis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln updated</source>
        <comment>services already there</comment>
        <translation>
            <numerusform>%Ln güncellendi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>; %Ln entr(y|ies) repeat(s|) an earlier one</source>
        <translation>
            <numerusform>; %Ln girdi önceki bir girdiyi yineliyor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+18"/>
        <source>; %Ln line(s) left out</source>
        <translation>
            <numerusform>; %Ln satır dışarıda bırakıldı</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../quality/CompareCommands.cpp" line="+32"/>
        <source>Take Over Change</source>
        <translation>Değişikliği Al</translation>
    </message>
    <message>
        <location line="+17"/>
        <location filename="../../quality/QualityCommands.cpp" line="+151"/>
        <location line="+8"/>
        <location filename="../../transfer/BroadcastCommands.cpp" line="+15"/>
        <source>Modify</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <location line="+57"/>
        <location filename="../../quality/QualityCommands.cpp" line="-17"/>
        <location line="+28"/>
        <location filename="../../transfer/BroadcastCommands.cpp" line="+12"/>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <location filename="../../transfer/BroadcastCommands.cpp" line="+13"/>
        <location line="+38"/>
        <source>Import</source>
        <translation>İçe Aktar</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Imported: %1%2</source>
        <translation>İçe aktarıldı: %1%2</translation>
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
        <translation>Geçerli şablon yok!</translation>
    </message>
    <message>
        <location filename="../../transfer/BroadcastCommands.cpp" line="+12"/>
        <source>Import %1%2?</source>
        <translation>Şunlar içe aktarılsın mı: %1%2?</translation>
    </message>
    <message numerus="yes">
        <location filename="../../session/ChannelLists.cpp" line="-87"/>
        <source>Written: %Ln satellite entr(y|ies) (%1)</source>
        <translation>
            <numerusform>Yazıldı: %Ln uydu girdisi (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Written: %Ln terrestrial entr(y|ies) (%1)</source>
        <translation>
            <numerusform>Yazıldı: %Ln karasal girdi (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Written: %Ln cable entr(y|ies) (%1)</source>
        <translation>
            <numerusform>Yazıldı: %Ln kablo girdisi (%1)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+75"/>
        <location filename="../../transfer/BroadcastCommands.cpp" line="-79"/>
        <source>; not kept: %1</source>
        <translation>; korunmayan: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../../session/PlanServices.cpp" line="+8"/>
        <source>No records of a delivery system to export.</source>
        <translation>Dışa aktarılacak bir iletim sistemi kaydı yok.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../session/PlanServices.cpp" line="+1"/>
        <source>Select a node of the delivery system to export.</source>
        <translation>Dışa aktarılacak iletim sisteminin bir düğümünü seçin.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln transponder(s) without services cannot be written to a VDR channels.conf.
Write the rest?</source>
        <translation>
            <numerusform>Servisi olmayan %Ln transponder bir VDR channels.conf dosyasına yazılamaz.
Geri kalanı yazılsın mı?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export</source>
        <translation>Dışa Aktar</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Failed to write the channel list &quot;%1&quot;
%2</source>
        <translation>&quot;%1&quot; kanal listesi yazılamadı
%2</translation>
    </message>
    <message>
        <location filename="../../transfer/BroadcastCommands.h" line="+27"/>
        <source>The files change nothing.</source>
        <translation>Dosyalar hiçbir şeyi değiştirmiyor.</translation>
    </message>
    <message>
        <location filename="../../quality/Duplicates.cpp" line="+128"/>
        <source>same polarization and stream, frequency within %1 MHz, bands overlapping</source>
        <translation>aynı polarizasyon ve akış, frekans farkı %1 MHz içinde, bantlar örtüşüyor</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>same unique fields</source>
        <translation>aynı benzersiz alanlar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>same texts in every shown field</source>
        <translation>gösterilen her alanda aynı metinler</translation>
    </message>
    <message>
        <location filename="../../quality/MergeList.cpp" line="-147"/>
        <source>Choose an XML or INI satellite list!</source>
        <translation>Bir XML ya da INI uydu listesi seçin!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The template names no frequency field for &quot;%1&quot;!</source>
        <translation>Şablon &quot;%1&quot; için bir frekans alanı belirtmiyor!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Failed to read the satellite list!</source>
        <translation>Uydu listesi okunamadı!</translation>
    </message>
    <message>
        <location line="+183"/>
        <source>Satellite:%1 skipped: &quot;%2&quot; is %3, must be %4</source>
        <translation>Uydu:%1 atlandı: &quot;%2&quot; değeri %3, %4 olmalı</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Satellite:%1, transponder %2 skipped: &quot;%3&quot; is %4, must be %5</source>
        <translation>Uydu:%1, transponder %2 atlandı: &quot;%3&quot; değeri %4, %5 olmalı</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Satellite %1</source>
        <translation>Uydu %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New satellite %1</source>
        <translation>Yeni uydu %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>  added %1</source>
        <translation>  %1 eklendi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  changed %1:</source>
        <translation>  %1 değiştirildi:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>  removed %1</source>
        <translation>  %1 kaldırıldı</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  missing transponders kept: some of the list&apos;s were skipped</source>
        <translation>  eksik transponderler korundu: listedekilerin bazıları atlandı</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: %2 record would not fit (capacity %3)</source>
        <translation>%1: %2 kayıt sığmayacak (kapasite %3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2 records would not fit (capacity %3)</source>
        <translation>%1: %2 kayıt sığmayacak (kapasite %3)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>, %1 %2</source>
        <translation>, %1 %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>; would not fit: %1 %2</source>
        <translation>; sığmayacak: %1 %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Satellites: %1 added, %2 changed; transponders: %3 added, %4 changed, %5 removed; skipped: %6</source>
        <translation>Uydular: %1 eklendi, %2 değiştirildi; transponderler: %3 eklendi, %4 değiştirildi, %5 kaldırıldı; atlanan: %6</translation>
    </message>
    <message>
        <location filename="../../quality/QualityCommands.cpp" line="-105"/>
        <source>Remove Duplicates</source>
        <translation>Yinelenenleri Kaldır</translation>
    </message>
    <message>
        <location filename="../../quality/CompareCommands.cpp" line="-44"/>
        <location line="+53"/>
        <location filename="../../quality/QualityCommands.cpp" line="+11"/>
        <source>Move</source>
        <translation>Taşı</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../../quality/QualityCommands.cpp" line="+9"/>
        <location line="+71"/>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message numerus="yes">
        <location filename="../../quality/QualityCommands.cpp" line="-63"/>
        <source>Removed %Ln duplicate record(s)</source>
        <translation>
            <numerusform>%Ln yinelenen kayıt kaldırıldı</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Merge Satellite List</source>
        <translation>Uydu Listesini Birleştir</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Merged: %1</source>
        <translation>Birleştirildi: %1</translation>
    </message>
    <message>
        <location filename="../../quality/QualityCommands.h" line="+20"/>
        <source>No problems found.</source>
        <translation>Sorun bulunamadı.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The list changes nothing.</source>
        <translation>Liste hiçbir şeyi değiştirmiyor.</translation>
    </message>
    <message>
        <location filename="../../quality/Validation.cpp" line="+180"/>
        <source>has no text for &quot;%1&quot;</source>
        <translation>&quot;%1&quot; için metin yok</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>is empty</source>
        <translation>boş</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>is %1 bytes long; only %2 are saved</source>
        <translation>%1 bayt uzunluğunda; yalnızca %2 bayt kaydedilir</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is outside %2</source>
        <translation>&quot;%1&quot;, %2 aralığının dışında</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&quot;%1&quot; is not one of its choices</source>
        <translation>&quot;%1&quot; seçeneklerinden biri değil</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is not a number</source>
        <translation>&quot;%1&quot; bir sayı değil</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; does not fit the field (at most %2)</source>
        <translation>&quot;%1&quot; alana sığmıyor (en çok %2)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>repeats the record &quot;%1&quot;</source>
        <translation>&quot;%1&quot; kaydını tekrarlıyor</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>the table holds %1 records but has room for %2: %3 of them (and their children) are left out</source>
        <translation>tablo %1 kayıt içeriyor ama yalnızca %2 kayıtlık yeri var: bunlardan %3 tanesi (alt kayıtlarıyla birlikte) dışarıda bırakılıyor</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the image would take about %1 bytes; the template allows %2</source>
        <translation>imaj yaklaşık %1 bayt tutacak; şablon %2 bayta izin veriyor</translation>
    </message>
    <message>
        <location line="+133"/>
        <source>number %1 is also &quot;%2&quot;&apos;s</source>
        <translation>%1 numarası &quot;%2&quot; servisinde de var</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>warning: a visible service without a number</source>
        <translation>uyarı: numarası olmayan görünür bir servis</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>row %1 of the worksheet &quot;%2&quot; holds no value for it; a workbook does not read it back</source>
        <translation>&quot;%2&quot; çalışma sayfasının %1. satırında bunun için değer yok; çalışma kitabı onu geri okumaz</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>row %1 of the worksheet &quot;%2&quot; holds no value for it; a workbook reads it back as part of &quot;%3&quot; (row %4)</source>
        <translation>&quot;%2&quot; çalışma sayfasının %1. satırında bunun için değer yok; çalışma kitabı onu &quot;%3&quot; kaydının parçası olarak geri okur (satır %4)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>row %1 of the worksheet &quot;%2&quot; repeats row %3 (&quot;%4&quot;) in every column; a workbook reads the two back as one record</source>
        <translation>&quot;%2&quot; çalışma sayfasının %1. satırı her sütunda %3. satırı (&quot;%4&quot;) tekrarlıyor; çalışma kitabı ikisini tek kayıt olarak geri okur</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>row %1 of the worksheet &quot;%2&quot; repeats row %3 in every column; a workbook reads the two back as one record</source>
        <translation>&quot;%2&quot; çalışma sayfasının %1. satırı her sütunda %3. satırı tekrarlıyor; çalışma kitabı ikisini tek kayıt olarak geri okur</translation>
    </message>
</context>
<context>
    <name>QualityDialogs</name>
    <message>
        <location filename="../QualityDialogs.cpp" line="+64"/>
        <source>Problems Before Saving</source>
        <translation>Kaydetmeden Önceki Sorunlar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check Database</source>
        <translation>Veritabanını Denetle</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Table</source>
        <extracomment>Column heading of the problem list: the table the record is in.</extracomment>
        <translation>Tablo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+268"/>
        <source>Record</source>
        <translation>Kayıt</translation>
    </message>
    <message>
        <location line="-267"/>
        <source>Field</source>
        <translation>Alan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Problem</source>
        <translation>Sorun</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Database</source>
        <translation>Veritabanı</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>Satellite %1</source>
        <translation>Uydu %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New satellite %1</source>
        <translation>Yeni uydu %1</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>added %1</source>
        <translation>%1 eklendi</translation>
    </message>
    <message numerus="yes">
        <location line="-105"/>
        <source>%Ln problem(s) would make the saved image lose data. Double-click one to go to it.</source>
        <translation>
            <numerusform>%Ln sorun, kaydedilen imajda veri kaybına yol açar. Gitmek için birine çift tıklayın.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%Ln problem(s). Double-click one to go to it.</source>
        <translation>
            <numerusform>%Ln sorun. Gitmek için birine çift tıklayın.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+106"/>
        <source>changed %1:</source>
        <extracomment>%1 is the transponder; none of its fields is named.</extracomment>
        <translation>%1 değiştirildi:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>changed %1: %2</source>
        <extracomment>%1 is the transponder, %2 its field changes (&quot;Symbol Rate 22000 -&gt; 27500, ...&quot;).</extracomment>
        <translation>%1 değiştirildi: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>removed %1</source>
        <translation>%1 kaldırıldı</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1 (missing transponders kept: some of the list&apos;s were skipped)</source>
        <translation>%1 (eksik transponderler korundu: listedekilerin bazıları atlandı)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Merge Satellite List</source>
        <translation>Uydu Listesini Birleştir</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Merging %1. Clear a change to leave it out.</source>
        <translation>%1 birleştiriliyor. Bir değişikliği dışarıda bırakmak için işaretini kaldırın.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Changes the merge makes</source>
        <translation>Birleştirmenin yaptığı değişiklikler</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Merge</source>
        <extracomment>Button: merges the ticked changes into the open database.</extracomment>
        <translation>Birleştir</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The list changes nothing.</source>
        <translation>Liste hiçbir şeyi değiştirmiyor.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Find Duplicates</source>
        <translation>Yinelenenleri Bul</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frequency tolerance:</source>
        <translation>Frekans toleransı:</translation>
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
        <translation>Yinelenen kayıtlar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Polarization</source>
        <translation>Polarizasyon</translation>
    </message>
    <message numerus="yes">
        <location line="+23"/>
        <source>%Ln record(s) go(es|).</source>
        <translation>
            <numerusform>%Ln kayıt kaldırılacak.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+42"/>
        <source>%Ln record(s) alike</source>
        <translation>
            <numerusform>%Ln benzer kayıt</numerusform>
        </translation>
    </message>
    <message>
        <location line="-64"/>
        <source>Symbol rate</source>
        <translation>Sembol hızı</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System</source>
        <extracomment>Column heading: the delivery system (DVB-S, DVB-S2).</extracomment>
        <translation>Sistem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplicates it by</source>
        <translation>Yinelenme ölçütü</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Keep This Record</source>
        <translation>Bu Kaydı &amp;Koru</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>%1 (kept)</source>
        <translation>%1 (korunuyor)</translation>
    </message>
    <message>
        <location filename="../QualityDialogs.h" line="+23"/>
        <source>Save Anyway</source>
        <translation>Yine de Kaydet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove Selected Duplicates</source>
        <translation>Seçili Yinelenenleri Kaldır</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove transponders missing from the list</source>
        <translation>Listede olmayan transponderleri kaldır</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <location filename="../../session/Recovery.cpp" line="+143"/>
        <source>The unsaved changes could not be read back.
%1</source>
        <translation>Kaydedilmemiş değişiklikler geri okunamadı.
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a new document</source>
        <translation>yeni bir belge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recovered unsaved changes of %1</source>
        <translation>%1 için kaydedilmemiş değişiklikler kurtarıldı</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <location filename="../../quality/PlanReport.cpp" line="+58"/>
        <source>Delivery records</source>
        <translation>İletim kayıtları</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transponders</source>
        <translation>Transponderler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Services</source>
        <translation>Servisler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TV services</source>
        <translation>TV servisleri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Radio services</source>
        <translation>Radyo servisleri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data services</source>
        <translation>Veri servisleri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other services</source>
        <translation>Diğer servisler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Free to air</source>
        <translation>Şifresiz</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+120"/>
        <source>Scrambled</source>
        <translation>Şifreli</translation>
    </message>
    <message>
        <location line="-119"/>
        <source>With a number</source>
        <translation>Numaralı</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Without a number</source>
        <translation>Numarasız</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numbers used twice</source>
        <translation>İki kez kullanılan numaralar</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Satellite</source>
        <translation>Uydu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Terrestrial</source>
        <translation>Karasal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cable</source>
        <translation>Kablo</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The document holds no services of any delivery system.</source>
        <translation>Belge hiçbir iletim sisteminin servisini içermiyor.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The template has no services of the %1 delivery system.</source>
        <translation>Şablonda %1 iletim sisteminin servisleri yok.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Channel plan: %1</source>
        <translation>Kanal planı: %1</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Document: %1</source>
        <translation>Belge: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Printed: %1</source>
        <translation>Yazdırıldı: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Number</source>
        <translation>Numara</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Provider</source>
        <translation>Sağlayıcı</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type</source>
        <translation>Tür</translation>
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
        <translation>Uydu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Satellite TP</source>
        <translation>Uydu TP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Satellite Service</source>
        <translation>Uydu Servisi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Terrestrial</source>
        <translation>Karasal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Terrestrial TP</source>
        <translation>Karasal TP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Terrestrial Service</source>
        <translation>Karasal Servis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cable</source>
        <translation>Kablo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cable TP</source>
        <translation>Kablo TP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cable Service</source>
        <translation>Kablo Servisi</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 %2</source>
        <comment>an action: verb, table</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../session/RecordCommands.cpp" line="+216"/>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../session/RecordCommands.cpp" line="+51"/>
        <location line="+15"/>
        <source>Modify</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <location filename="../../session/ChannelPlanList.cpp" line="+59"/>
        <location filename="../../session/CommandTexts.cpp" line="+1"/>
        <location filename="../../session/RecordCommands.cpp" line="+58"/>
        <location line="+14"/>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <location filename="../../session/CommandTexts.cpp" line="+1"/>
        <location filename="../../session/RecordCommands.cpp" line="+5"/>
        <source>Move Up</source>
        <translation>Yukarı Taşı</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../session/RecordCommands.cpp" line="+0"/>
        <source>Move Down</source>
        <translation>Aşağı Taşı</translation>
    </message>
    <message>
        <location filename="../../session/EditCommands.cpp" line="+33"/>
        <source>Sort</source>
        <translation>Sırala</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Nothing to move</source>
        <translation>Taşınacak bir şey yok</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Records cannot go there</source>
        <translation>Kayıtlar oraya taşınamaz</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Records of different parents</source>
        <translation>Kayıtların üst kayıtları farklı</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Records of this table cannot go there</source>
        <translation>Bu tablonun kayıtları oraya taşınamaz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A record cannot go under itself</source>
        <translation>Bir kayıt kendi altına taşınamaz</translation>
    </message>
    <message>
        <location line="+26"/>
        <location filename="../../session/RecordCommands.cpp" line="-286"/>
        <location line="+165"/>
        <source>%1 repeat,Enter again</source>
        <translation>%1 tekrarlanıyor, yeniden girin</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Move</source>
        <translation>Taşı</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Cut</source>
        <translation>Kes</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Nothing to paste: the clipboard is empty.</source>
        <translation>Yapıştırılacak bir şey yok: pano boş.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing pasted: the records on the clipboard cannot go here. Choose their parent, or one of them, first.</source>
        <translation>Hiçbir şey yapıştırılmadı: panodaki kayıtlar buraya gelemez. Önce üst kaydını ya da onlardan birini seçin.</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+7"/>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <location filename="../../session/EditorSession.cpp" line="+49"/>
        <source>Failed to initialize DB library!</source>
        <translation>Veritabanı kütüphanesi başlatılamadı!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to create the DB &quot;%s&quot;!</source>
        <translation>&quot;%s&quot; veritabanı oluşturulamadı!</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+28"/>
        <source>Failed to create the table &quot;%s&quot;!</source>
        <translation>&quot;%s&quot; tablosu oluşturulamadı!</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Found not the table &quot;%s&quot;!</source>
        <translation>&quot;%s&quot; tablosu bulunamadı!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid record length in the table &quot;%s&quot;!</source>
        <translation>&quot;%s&quot; tablosunda geçersiz kayıt uzunluğu!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid max record number in the table &quot;%s&quot;!</source>
        <translation>&quot;%s&quot; tablosunda geçersiz en büyük kayıt sayısı!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to load the %s file!</source>
        <translation>%s dosyası yüklenemedi!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Failed to import the table &quot;%s&quot;!</source>
        <translation>&quot;%s&quot; tablosu içe aktarılamadı!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Failed to initialize DB interface library!</source>
        <translation>Veritabanı arayüz kütüphanesi başlatılamadı!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to create the database &quot;%s&quot;!</source>
        <translation>&quot;%s&quot; veritabanı oluşturulamadı!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed to save the database &quot;%s&quot;!</source>
        <translation>&quot;%s&quot; veritabanı kaydedilemedi!</translation>
    </message>
    <message>
        <location line="+97"/>
        <location line="+16"/>
        <location line="+84"/>
        <source>unnamed</source>
        <comment>the file name a file dialog suggests</comment>
        <translation>adsız</translation>
    </message>
    <message>
        <location line="-91"/>
        <location line="+19"/>
        <location filename="../../session/Recovery.cpp" line="-14"/>
        <location filename="../CompareDialog.cpp" line="+273"/>
        <source>No valid template!</source>
        <translation>Geçerli şablon yok!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&quot;%1&quot; is no file the editor opens: it reads %2 files, scan tables and channel lists.</source>
        <translation>&quot;%1&quot; düzenleyicinin açtığı bir dosya değil: %2 dosyalarını, tarama tablolarını ve kanal listelerini okur.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No valid object to save!</source>
        <translation>Kaydedilecek geçerli nesne yok!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No valid data to save!</source>
        <translation>Kaydedilecek geçerli veri yok!</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>&quot;%1&quot; was not written: the editor writes %2 files.</source>
        <translation>&quot;%1&quot; yazılmadı: düzenleyici %2 dosyaları yazar.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Exported: %1</source>
        <translation>Dışa aktarıldı: %1</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Done: %1</source>
        <translation>Yapıldı: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Undo</source>
        <translation>Geri Al</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undo %1</source>
        <translation>Geri Al: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Redo</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redo %1</source>
        <translation>Yinele: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Undone: %1</source>
        <translation>Geri alındı: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Redone: %1</source>
        <translation>Yinelendi: %1</translation>
    </message>
    <message>
        <location filename="../../session/EditorSession.h" line="+25"/>
        <source>Ready</source>
        <translation>Hazır</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to save?</source>
        <translation>Kaydetmek istiyor musunuz?</translation>
    </message>
    <message>
        <location filename="../../session/RecordCommands.cpp" line="-156"/>
        <source>services</source>
        <translation>servis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>service</source>
        <translation>servis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>transponders</source>
        <translation>transponder</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>transponder</source>
        <translation>transponder</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>satellites</source>
        <translation>uydu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>satellite</source>
        <translation>uydu</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>records</source>
        <translation>kayıt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>record</source>
        <translation>kayıt</translation>
    </message>
    <message numerus="yes">
        <location line="+15"/>
        <source>%Ln service(s)</source>
        <translation>
            <numerusform>%Ln servis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 with %Ln service(s)</source>
        <translation>
            <numerusform>%1 ve bağlı %Ln servis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 and %Ln service(s)</source>
        <translation>
            <numerusform>%1 ve %Ln servis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln transponder(s)</source>
        <translation>
            <numerusform>%Ln transponder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 with %Ln transponder(s)</source>
        <translation>
            <numerusform>%1 ve bağlı %Ln transponder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 and %Ln transponder(s)</source>
        <translation>
            <numerusform>%1 ve %Ln transponder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln satellite(s)</source>
        <translation>
            <numerusform>%Ln uydu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 with %Ln satellite(s)</source>
        <translation>
            <numerusform>%1 ve bağlı %Ln uydu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 and %Ln satellite(s)</source>
        <translation>
            <numerusform>%1 ve %Ln uydu</numerusform>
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
            <numerusform>%Ln kayıt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 with %Ln record(s)</source>
        <translation>
            <numerusform>%1 ve bağlı %Ln kayıt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 and %Ln record(s)</source>
        <translation>
            <numerusform>%1 ve %Ln kayıt</numerusform>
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
        <translation>%1 ile içindeki %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 and %2</source>
        <translation>%1 ve %2</translation>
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
        <translation>Yeniden Adlandır</translation>
    </message>
    <message>
        <location filename="../../session/RecordCommands.h" line="+18"/>
        <source>Are you sure to delete?</source>
        <translation>Silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The list is sorted by a column: choose Record Order in the View menu (or click the column&apos;s header until the sort is off) to move records.</source>
        <translation>Liste bir sütuna göre sıralı: kayıtları taşımak için Görünüm menüsünden Kayıt Sırası&apos;nı seçin (ya da sıralama kapanana kadar sütun başlığına tıklayın).</translation>
    </message>
    <message>
        <location filename="../../session/RecordForm.cpp" line="+155"/>
        <source>The &quot;%s&quot; can not be empty!</source>
        <translation>&quot;%s&quot; boş olamaz!</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+14"/>
        <source>The &quot;%s&quot; must be %s!</source>
        <translation>&quot;%s&quot; %s olmalı!</translation>
    </message>
    <message>
        <location filename="../../session/RecordForm.h" line="+20"/>
        <source>Add Information</source>
        <translation>Bilgi Ekle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modify Information</source>
        <translation>Bilgiyi Değiştir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <location filename="../../session/ListView.cpp" line="+152"/>
        <source>%1 of %2</source>
        <comment>records shown of all the node holds</comment>
        <translation>%1 / %2</translation>
    </message>
</context>
<context>
    <name>Tavrenol</name>
    <message>
        <location filename="../Prompter.cpp" line="+49"/>
        <source>All supported files</source>
        <translation>Desteklenen tüm dosyalar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Files</source>
        <translation>Tüm Dosyalar</translation>
    </message>
</context>
<context>
    <name>tavrenol::CAboutDlg</name>
    <message>
        <location filename="../CAboutDlg.cpp" line="+15"/>
        <source>Update:  %1, %2</source>
        <extracomment>The build&apos;s date and time follow.</extracomment>
        <translation>Güncelleme:  %1, %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>About Tavrenol</source>
        <translation>Tavrenol Hakkında</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tavrenol, Version %1</source>
        <extracomment>%1 is the version number, for example 0.1.</extracomment>
        <translation>Tavrenol, Sürüm %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Channel database editor. Free to use and to change.</source>
        <translation>Kanal veritabanı düzenleyicisi. Kullanımı ve değiştirilmesi serbesttir.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>tavrenol::CCommonDlg</name>
    <message>
        <location filename="../CCommonDlg.cpp" line="+101"/>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>tavrenol::CTavrenolDlg</name>
    <message>
        <location filename="../CTavrenolDlg.cpp" line="+124"/>
        <source>Open DB(&amp;O)...</source>
        <translation>Veritabanını &amp;Aç...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Database</source>
        <translation>Veritabanını Aç</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save DB(&amp;S)</source>
        <translation>Veritabanını &amp;Kaydet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Database</source>
        <translation>Veritabanını Kaydet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save DB As...(&amp;S)</source>
        <translation>Veritabanını &amp;Farklı Kaydet...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Load Template(&amp;L)...</source>
        <translation>Şablon &amp;Yükle...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Data Template</source>
        <translation>Veri Şablonu Yükle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add(&amp;A)...</source>
        <extracomment>Adds a record below the selected node.</extracomment>
        <translation>&amp;Ekle...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Record</source>
        <translation>Kayıt Ekle</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Modify(&amp;M)...</source>
        <translation>&amp;Değiştir...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modify Record</source>
        <translation>Kaydı Değiştir</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete(&amp;D)</source>
        <translation>&amp;Sil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Record</source>
        <translation>Kaydı Sil</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>MoveUp Record(&amp;-)</source>
        <translation>Kaydı Yukarı Taşı(&amp;-)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move the Record Up</source>
        <translation>Kaydı yukarı taşı</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>MoveDown Record(&amp;+)</source>
        <translation>Kaydı Aşağı Taşı(&amp;+)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move the Record Down</source>
        <translation>Kaydı aşağı taşı</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exit(&amp;X)</source>
        <translation>&amp;Çıkış</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>About Tavrenol(&amp;A)...</source>
        <translation>Tavrenol &amp;Hakkında...</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;Undo</source>
        <translation>&amp;Geri Al</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Redo</source>
        <translation>&amp;Yinele</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+766"/>
        <source>Cu&amp;t</source>
        <translation>&amp;Kes</translation>
    </message>
    <message>
        <location line="-762"/>
        <location line="+764"/>
        <source>&amp;Copy</source>
        <translation>K&amp;opyala</translation>
    </message>
    <message>
        <location line="-760"/>
        <location line="+762"/>
        <source>&amp;Paste</source>
        <translation>Ya&amp;pıştır</translation>
    </message>
    <message>
        <location line="-757"/>
        <source>Select &amp;All</source>
        <translation>&amp;Tümünü Seç</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Sort Records by This Column</source>
        <translation>Kayıtları Bu &amp;Sütuna Göre Sırala</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Filter Records</source>
        <translation>Kayıtları &amp;Filtrele</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>Context Menu</source>
        <translation>Bağlam Menüsü</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>File(&amp;F)</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Compare &amp;With...</source>
        <translation>&amp;Karşılaştır...</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Edit(&amp;E)</source>
        <translation>Dü&amp;zen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>C&amp;heck Database</source>
        <translation>Veritabanını &amp;Denetle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Find &amp;Duplicates...</source>
        <translation>Yinelenenleri &amp;Bul...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Merge Satellite List...</source>
        <translation>&amp;Uydu Listesini Birleştir...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>View(&amp;V)</source>
        <translation>&amp;Görünüm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show &amp;Stored Values</source>
        <translation>&amp;Saklanan Değerleri Göster</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Sort by &amp;Current Column</source>
        <translation>&amp;Geçerli Sütuna Göre Sırala</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Record Order</source>
        <translation>&amp;Kayıt Sırası</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Help(&amp;H)</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Recent Files(&amp;R)</source>
        <translation>Son K&amp;ullanılan Dosyalar</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>The file &quot;%1&quot; no longer exists; it was removed from Recent Files.</source>
        <translation>&quot;%1&quot; dosyası artık yok; Son Kullanılan Dosyalar listesinden kaldırıldı.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Commands</source>
        <translation>Komutlar</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+15"/>
        <source>SCRL</source>
        <extracomment>Status bar pane lit while Scroll Lock is on.</extracomment>
        <translation>SCRL</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>CAP</source>
        <extracomment>Status bar pane lit while Caps Lock is on.</extracomment>
        <translation>CAP</translation>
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
        <translation>Kayıt ağacı</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Record list</source>
        <translation>Kayıt listesi</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Filter records</source>
        <translation>Kayıtları filtrele</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>The list shows the records in their own order.</source>
        <translation>Liste kayıtları kendi sıralarıyla gösteriyor.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sorted by &quot;%1&quot;, descending; %2 shows the records&apos; own order.</source>
        <translation>&quot;%1&quot; sütununa göre azalan sırada; %2 kayıtların kendi sırasını gösterir.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sorted by &quot;%1&quot;, ascending; %2 shows the records&apos; own order.</source>
        <translation>&quot;%1&quot; sütununa göre artan sırada; %2 kayıtların kendi sırasını gösterir.</translation>
    </message>
    <message>
        <location line="+274"/>
        <source>&amp;Channels</source>
        <translation>&amp;Kanallar</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Number from...</source>
        <translation>&amp;Şuradan numarala...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Apply &amp;Reference Order...</source>
        <translation>&amp;Referans sırasını uygula...</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Cut, paste and sorting the records act on a transponder&apos;s list.</source>
        <translation>Kayıtları kesme, yapıştırma ve sıralama bir transponderin listesinde çalışır.</translation>
    </message>
    <message>
        <location line="+158"/>
        <source>Import Scan &amp;Tables...</source>
        <translation>&amp;Tarama Tablolarını İçe Aktar...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import &amp;Channel List...</source>
        <translation>Kanal &amp;Listesini İçe Aktar...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export &amp;VDR Channel List...</source>
        <translation>&amp;VDR Kanal Listesini Dışa Aktar...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export DVBv&amp;5 Channel File...</source>
        <translation>DVBv&amp;5 Kanal Dosyasını Dışa Aktar...</translation>
    </message>
</context>
<context>
    <name>tavrenol::ChannelListModel</name>
    <message>
        <location filename="../ChannelListModel.cpp" line="-11"/>
        <source>Sort the list by number, lowest first, to renumber channels by moving them.</source>
        <translation>Kanalları taşıyarak yeniden numaralamak için listeyi numaraya göre artan sıralayın.</translation>
    </message>
</context>
<context>
    <name>tavrenol::ChannelPlanPane</name>
    <message>
        <location filename="../ChannelPlanPane.cpp" line="-55"/>
        <source>Filter channels</source>
        <translation>Kanalları filtrele</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter (Ctrl+F)</source>
        <translation>Filtre (Ctrl+F)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Channel list</source>
        <translation>Kanal listesi</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Set &amp;Favourite</source>
        <translation>&amp;Favori yap</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear Favourite</source>
        <translation>Favoriden çıkar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set Parental &amp;Lock</source>
        <translation>Ebeveyn &amp;kilidi koy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear Parental Lock</source>
        <translation>Ebeveyn kilidini kaldır</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set S&amp;kip</source>
        <translation>A&amp;tla olarak işaretle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear Skip</source>
        <translation>Atlamayı kaldır</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Channels: %1</source>
        <translation>Kanal: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Modify...</source>
        <translation>Değiştir...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
</context>
<context>
    <name>tavrenol::CompareDialog</name>
    <message>
        <location filename="../CompareDialog.cpp" line="-227"/>
        <source>Compare %1 with %2</source>
        <translation>%1 ile %2 karşılaştırması</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show:</source>
        <translation>Göster:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Added</source>
        <translation>&amp;Eklenen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Removed</source>
        <translation>&amp;Kaldırılan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Changed</source>
        <translation>&amp;Değişen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Moved</source>
        <translation>&amp;Taşınan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Re&amp;numbered</source>
        <translation>&amp;Yeniden numaralanan</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Differences</source>
        <translation>Farklar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record</source>
        <translation>Kayıt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Change</source>
        <translation>Değişiklik</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fields side by side</source>
        <translation>Yan yana alanlar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Field</source>
        <translation>Alan</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Take Over</source>
        <translation>&amp;Al</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Make the open document like %1 for the selected records</source>
        <translation>Seçili kayıtlar için açık belgeyi %1 ile aynı yap</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>added</source>
        <translation>eklendi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>removed</source>
        <translation>kaldırıldı</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>changed: %1</source>
        <extracomment>%1: the names of the fields that differ.</extracomment>
        <translation>değişti: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>moved from %1</source>
        <translation>%1 üzerinden taşındı</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>renumbered %1 to %2</source>
        <translation>%1 numarasından %2 numarasına</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>The two documents hold the same records.</source>
        <translation>İki belge aynı kayıtları içeriyor.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delivery records</source>
        <translation>İletim kayıtları</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Transponders</source>
        <translation>Transponderler</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Services</source>
        <translation>Servisler</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2 added, %3 removed, %4 changed</source>
        <translation>%1: %2 eklendi, %3 kaldırıldı, %4 değişti</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>, %1 moved, %2 renumbered</source>
        <translation>, %1 taşındı, %2 yeniden numaralandı</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>%1 of the selected changes could not be taken over: a service can move only to a transponder the document holds.</source>
        <translation>Seçili değişikliklerden %1 tanesi alınamadı: bir servis yalnızca belgede bulunan bir transpondere taşınabilir.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; okunamıyor: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Document</source>
        <translation>Belge</translation>
    </message>
</context>
<context>
    <name>tavrenol::Languages</name>
    <message>
        <location filename="../Languages.cpp" line="+168"/>
        <source>&amp;Language</source>
        <translation>&amp;Dil</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The language changes when Tavrenol is started again.</source>
        <translation>Dil, Tavrenol yeniden başlatıldığında değişir.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Automatic</source>
        <translation>Otomatik</translation>
    </message>
</context>
<context>
    <name>tavrenol::NumberDialog</name>
    <message>
        <location filename="../PlanDialogs.cpp" line="+84"/>
        <location line="+100"/>
        <source>Number Channels</source>
        <translation>Kanalları Numarala</translation>
    </message>
    <message>
        <location line="-95"/>
        <source>Number from the first number</source>
        <translation>İlk numaradan başlayarak numarala</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close the gaps</source>
        <translation>Boşlukları kapat</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Clear the numbers</source>
        <translation>Numaraları temizle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;What:</source>
        <translation>&amp;Ne:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;First number:</source>
        <translation>&amp;İlk numara:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Step:</source>
        <translation>&amp;Adım:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>As shown</source>
        <translation>Gösterildiği gibi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>By number</source>
        <translation>Numaraya göre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>By name</source>
        <translation>Ada göre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Order:</source>
        <translation>&amp;Sıra:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One sequence</source>
        <translation>Tek dizi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Per delivery record</source>
        <translation>Her yayın kaydı için</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Per service type (TV, radio, data)</source>
        <translation>Servis türüne göre (TV, radyo, veri)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Groups:</source>
        <translation>&amp;Gruplar:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>go on from the group before</source>
        <translation>önceki gruptan devam et</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each group &amp;starts:</source>
        <translation>Her grup &amp;başlar:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shift the following channels</source>
        <translation>Sonraki kanalları kaydır</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Swap with the channel holding it</source>
        <translation>Numarayı tutan kanalla değiştir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stop</source>
        <translation>Dur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where a number is &amp;taken:</source>
        <translation>Bir numara &amp;doluysa:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Service</source>
        <translation>Servis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Old</source>
        <translation>Eski</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Apply</source>
        <translation>&amp;Uygula</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>%1 holds %2</source>
        <translation>%1, %2 numarasını tutuyor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 numbers change: %2 services numbered, %3 cleared, %4 outside the selection moved.</source>
        <translation>%1 numara değişiyor: %2 servis numaralandı, %3 temizlendi, seçimin dışında %4 taşındı.</translation>
    </message>
</context>
<context>
    <name>tavrenol::PlanDialogs</name>
    <message>
        <location line="-120"/>
        <source>… and %1 more</source>
        <translation>… ve %1 tane daha</translation>
    </message>
</context>
<context>
    <name>tavrenol::RecordTreeModel</name>
    <message>
        <location filename="../RecordTreeModel.cpp" line="+164"/>
        <source>Every service beneath, in one list</source>
        <translation>Altındaki tüm servisler tek listede</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All Channels</source>
        <translation>Tüm Kanallar</translation>
    </message>
</context>
<context>
    <name>tavrenol::ReferenceOrderDialog</name>
    <message>
        <location filename="../PlanDialogs.cpp" line="+141"/>
        <location line="+142"/>
        <source>Apply Reference Order</source>
        <translation>Referans Sırasını Uygula</translation>
    </message>
    <message>
        <location line="-135"/>
        <source>&amp;Browse...</source>
        <translation>&amp;Gözat...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Reference:</source>
        <translation>&amp;Referans:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keep the list&apos;s numbers</source>
        <translation>Listenin numaralarını koru</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Number consecutively from</source>
        <translation>Şuradan itibaren ardışık numarala</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Numbers:</source>
        <translation>&amp;Numaralar:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keep their numbers</source>
        <translation>Numaralarını koru</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Number them after the last</source>
        <translation>Sonuncudan sonra numarala</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Clear their numbers</source>
        <translation>Numaralarını temizle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Services the list does not &amp;name:</source>
        <translation>Listenin &amp;adlandırmadığı servisler:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Service</source>
        <translation>Servis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Entry</source>
        <translation>Girdi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Matched by</source>
        <translation>Eşleşme ölçütü</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Old</source>
        <translation>Eski</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Entries without a service</source>
        <translation>Servisi olmayan girdiler</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+2"/>
        <source>Number</source>
        <translation>Numara</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Services the list does not name</source>
        <translation>Listenin adlandırmadığı servisler</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Apply</source>
        <translation>&amp;Uygula</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Reference lists</source>
        <translation>Referans listeleri</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Choose a reference list, image, workbook or channel list.</source>
        <translation>Bir referans listesi, imaj, çalışma kitabı veya kanal listesi seçin.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>ids</source>
        <translation>kimlikler</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>name</source>
        <translation>ad</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 entries in %2: %3 matched by ids, %4 by name, %5 entries without a service; %6 services the list does not name; %7 numbers change.</source>
        <translation>%2 içinde %1 girdi: %3 kimliklerle, %4 adla eşleşti, %5 girdinin servisi yok; listenin adlandırmadığı %6 servis; %7 numara değişiyor.</translation>
    </message>
</context>
<context>
    <name>tavrenol::ReportDialog</name>
    <message>
        <location filename="../ReportDialog.cpp" line="+24"/>
        <source>Print and Export Report</source>
        <translation>Raporu Yazdır ve Dışa Aktar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Delivery system:</source>
        <translation>&amp;İletim sistemi:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Print...</source>
        <translation>&amp;Yazdır...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Export...</source>
        <translation>&amp;Dışa Aktar...</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>PDF document</source>
        <translation>PDF belgesi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>HTML document</source>
        <translation>HTML belgesi</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The report was not written to &quot;%1&quot;:
%2</source>
        <translation>Rapor &quot;%1&quot; dosyasına yazılmadı:
%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Report written to %1</source>
        <translation>Rapor %1 dosyasına yazıldı</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The document holds no services of any delivery system to report.</source>
        <translation>Belgede rapor edilecek hiçbir iletim sisteminin servisi yok.</translation>
    </message>
</context>
<context>
    <name>tavrenol::RestoreBackupDialog</name>
    <message>
        <location filename="../RestoreBackupDialog.cpp" line="+20"/>
        <source>Restore Backup</source>
        <translation>Yedeği Geri Yükle</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copies of %1 kept before saves replaced it, newest first:</source>
        <translation>Kaydetmeler yerine geçmeden önce saklanan %1 kopyaları, en yenisi önce:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Kept</source>
        <translation>Saklandı</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Records</source>
        <translation>Kayıtlar</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>does not read with this template: %1</source>
        <translation>bu şablonla okunmuyor: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Restore</source>
        <translation>&amp;Geri Yükle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Compare</source>
        <translation>&amp;Karşılaştır</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Open Beside</source>
        <translation>&amp;Yanında Aç</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>The document has no file yet, so no backup of it has been kept.</source>
        <translation>Belgenin henüz dosyası yok, bu yüzden yedeği saklanmadı.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No backup of %1 has been kept yet: a copy is kept the first time a save replaces the file in a session.</source>
        <translation>%1 için henüz yedek saklanmadı: bir oturumda kaydetme dosyayı ilk kez değiştirdiğinde kopya saklanır.</translation>
    </message>
</context>
<context>
    <name>tavrenol::StatisticsPanel</name>
    <message>
        <location filename="../PlanDialogs.cpp" line="+24"/>
        <source>Statistics</source>
        <translation>İstatistikler</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Transponders</source>
        <translation>Transponderler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Services</source>
        <translation>Servisler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Radio</source>
        <translation>Radyo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data</source>
        <translation>Veri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other</source>
        <translation>Diğer</translation>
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
        <translation>Şifresiz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scrambled</source>
        <translation>Şifreli</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numbered</source>
        <translation>Numaralı</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unnumbered</source>
        <translation>Numarasız</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Favourites</source>
        <translation>Favoriler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parental locks</source>
        <translation>Ebeveyn kilitleri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skipped</source>
        <translation>Atlananlar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numbers used twice</source>
        <translation>İki kez kullanılan numaralar</translation>
    </message>
</context>
<context>
    <name>tavrenol::WindowSafetyNets</name>
    <message>
        <location filename="../WindowSafetyNets.cpp" line="+35"/>
        <source>Restore &amp;Backup...</source>
        <translation>&amp;Yedeği Geri Yükle...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Print and Export &amp;Report...</source>
        <translation>&amp;Raporu Yazdır ve Dışa Aktar...</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Unsaved changes cannot be kept for recovery after a crash:
%1</source>
        <translation>Kaydedilmemiş değişiklikler çökme sonrası kurtarma için saklanamıyor:
%1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>a new document</source>
        <translation>yeni bir belge</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The editor ended without saving the changes to %1 (last kept %2).

Recover them, discard them, or compare them with the file first?</source>
        <translation>Düzenleyici %1 üzerindeki değişiklikleri kaydetmeden kapandı (son saklama %2).

Kurtarılsın mı, atılsın mı, yoksa önce dosyayla karşılaştırılsın mı?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Recover</source>
        <translation>&amp;Kurtar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Discard</source>
        <translation>&amp;At</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Compare</source>
        <translation>&amp;Karşılaştır</translation>
    </message>
</context>
</TS>
