<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Backups</name>
    <message>
        <location filename="../../session/Backups.cpp" line="+29"/>
        <source>the old file could not be kept as a backup (%1)</source>
        <translation>старый файл не удалось сохранить как резервную копию (%1)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>&quot;%1&quot; is no file the editor opens.</source>
        <translation>«%1» — не файл, который открывает редактор.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The backup &quot;%1&quot; could not be read.
%2</source>
        <translation>Не удалось прочитать резервную копию «%1».
%2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Restore Backup</source>
        <translation>Восстановить резервную копию</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Restored the backup of %1</source>
        <translation>Восстановлена резервная копия %1</translation>
    </message>
</context>
<context>
    <name>Bridge</name>
    <message>
        <location filename="../../bridge/ImageBridge.cpp" line="+133"/>
        <source>the library does not start with the template&apos;s limits: tables %1, views %2, storages %3</source>
        <translation>библиотека не запускается с ограничениями шаблона: таблиц %1, представлений %2, хранилищ %3</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the template lets the library hold %1 tables; this is table %2</source>
        <translation>шаблон допускает в библиотеке таблиц: %1; это таблица %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the library refuses it with status %1</source>
        <translation>библиотека отклоняет это с кодом состояния %1</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>the library refuses the block with status %1</source>
        <translation>библиотека отклоняет блок с кодом состояния %1</translation>
    </message>
    <message>
        <location line="+180"/>
        <source>the image holds no records</source>
        <translation>в образе нет записей</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>none of the image&apos;s %1 records belongs to a root table of the template</source>
        <translation>ни одна из записей образа (%1) не относится к корневой таблице шаблона</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Imported Tables:</source>
        <translation>Импортированные таблицы:</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Saved Tables:</source>
        <translation>Сохранённые таблицы:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>the image is larger than the template&apos;s largest image size (%1 bytes)</source>
        <translation>образ больше наибольшего размера образа в шаблоне (%1 байт)</translation>
    </message>
    <message>
        <location filename="../../bridge/ImageProbe.cpp" line="+40"/>
        <source>the file does not begin with &quot;DAOL&quot;: it is not a database image</source>
        <translation>файл не начинается с &quot;DAOL&quot;: это не образ базы данных</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the file shrank while it was read</source>
        <translation>файл уменьшился во время чтения</translation>
    </message>
    <message>
        <location line="+152"/>
        <source>the file is empty</source>
        <translation>файл пуст</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file ends at byte %1; the header needs %2</source>
        <translation>файл заканчивается на байте %1; заголовку нужно %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 holds %2 bytes, fewer than a table&apos;s head (%3)</source>
        <translation>%1 содержит %2 байт — меньше заголовка таблицы (%3)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 lists %2 sections, more than the %3 a table has</source>
        <translation>в %1 указано секций: %2 — больше, чем %3 в таблице</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the image&apos;s table %1 holds up to %2 records, the template&apos;s up to %3</source>
        <translation>таблица %1 образа вмещает до %2 записей, таблица шаблона — до %3</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>section %1 of %2 runs past the block&apos;s end (to byte %3 of %4)</source>
        <translation>секция %1 из %2 выходит за конец блока (до байта %3 из %4)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the image&apos;s records of %1 are %2 bytes long, the template&apos;s are %3</source>
        <translation>записи %1 в образе имеют длину %2 байт, в шаблоне — %3</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>the header&apos;s version tag is %1, the library&apos;s is &quot;KV02&quot;</source>
        <translation>метка версии в заголовке — %1, у библиотеки — &quot;KV02&quot;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the image&apos;s storage is %1, the template&apos;s is %2</source>
        <translation>хранилище образа — %1, хранилище шаблона — %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the image is compressed, the template&apos;s is not</source>
        <translation>образ сжат, а образ шаблона — нет</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the image is not compressed, the template&apos;s is</source>
        <translation>образ не сжат, а образ шаблона сжат</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the header&apos;s compress flag is %1, the template&apos;s is %2</source>
        <translation>флаг сжатия в заголовке — %1, в шаблоне — %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the header&apos;s stamp is %1, the template&apos;s is %2</source>
        <translation>штамп в заголовке — %1, в шаблоне — %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>the header fails its CRC check</source>
        <translation>заголовок не проходит проверку CRC</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the image&apos;s item table is empty</source>
        <translation>таблица элементов образа пуста</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the image&apos;s item table names only %1</source>
        <translation>в таблице элементов образа указан только %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>block %1 (%2)</source>
        <translation>блок %1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the item table places %1 impossibly: %2 bytes at byte %3</source>
        <translation>таблица элементов размещает %1 недопустимо: %2 байт с байта %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file ends at byte %1; the item table needs %2</source>
        <translation>файл заканчивается на байте %1; таблице элементов нужно %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the item table gives %1 %2 stored bytes for %3 bytes of contents</source>
        <translation>таблица элементов отводит %1: %2 байт хранения на %3 байт содержимого</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 fails its CRC check</source>
        <translation>%1 не проходит проверку CRC</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 claims %2 bytes of contents, more than any table holds</source>
        <translation>%1 заявляет %2 байт содержимого — больше, чем вмещает любая таблица</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 does not decompress</source>
        <translation>%1 не распаковывается</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 decompresses to %2 bytes, its item says %3</source>
        <translation>%1 распаковывается в %2 байт, а его элемент указывает %3</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 does not begin with &quot;DAOL&quot;</source>
        <translation>%1 не начинается с &quot;DAOL&quot;</translation>
    </message>
</context>
<context>
    <name>Channels</name>
    <message>
        <location filename="../../session/ChannelPlanList.cpp" line="+75"/>
        <source>Favourite</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Parental Lock</source>
        <translation>Родительский замок</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Skip</source>
        <translation>Пропуск</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Transponder</source>
        <translation>Транспондер</translation>
    </message>
    <message>
        <location line="+159"/>
        <source>Set %1</source>
        <translation>Установить: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Clear %1</source>
        <translation>Снять: %1</translation>
    </message>
    <message>
        <location filename="../ChannelListModel.cpp" line="+180"/>
        <source>Renumber Channels</source>
        <translation>Перенумеровать каналы</translation>
    </message>
    <message>
        <location filename="../ChannelPlanPane.cpp" line="+78"/>
        <source>Moving these rows renumbers %1 channels:</source>
        <translation>Перемещение этих строк перенумерует каналов: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Renumber them?</source>
        <translation>Перенумеровать?</translation>
    </message>
</context>
<context>
    <name>Exchange</name>
    <message>
        <location filename="../../exchange/IniSatelliteList.cpp" line="+288"/>
        <source>position &quot;%1&quot;</source>
        <translation>позиция &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+3"/>
        <location line="+3"/>
        <source>position %1</source>
        <translation>позиция %1</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>system %1</source>
        <translation>система %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>modulation %1</source>
        <translation>модуляция %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>; %1 value not held: </source>
        <translation>; значение не сохранено (%1): </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>; %1 values not held: </source>
        <translation>; значения не сохранены (%1): </translation>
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
        <translation>ID потока %1</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>More than %1 entries, twice what the template holds.</source>
        <translation>Более %1 записей — вдвое больше, чем вмещает шаблон.</translation>
    </message>
    <message>
        <location line="+48"/>
        <location filename="../../exchange/XmlSatelliteList.cpp" line="+131"/>
        <location filename="../../exchange/workbook/WorkbookImport.cpp" line="+209"/>
        <source>Imported Tables: </source>
        <translation>Импортированные таблицы: </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The file is too large: larger than %1 MiB.</source>
        <translation>Файл слишком большой: больше %1 МиБ.</translation>
    </message>
    <message>
        <location filename="../../exchange/IniSatelliteList.h" line="+21"/>
        <source>Found not valid satellite information</source>
        <translation>Найдены недопустимые данные спутника</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to insert satellite information!</source>
        <translation>Не удалось вставить данные спутника!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Found not valid transponder information!</source>
        <translation>Найдены недопустимые данные транспондера!</translation>
    </message>
    <message>
        <location filename="../../exchange/XmlSatelliteList.cpp" line="+156"/>
        <source>Satellite:%1 &quot;%2&quot; must be %3</source>
        <translation>Спутник:%1 &quot;%2&quot; должно быть %3</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&quot;%1&quot; has room for %2 records: the first %3 of the list were read, the other %4 left out.</source>
        <translation>&quot;%1&quot; вмещает записей: %2; прочитаны первые %3 записей списка, остальные %4 пропущены.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>%1
line %2: %3</source>
        <translation>%1
строка %2: %3</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>larger than %1 MiB</source>
        <translation>больше %1 МиБ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file could not be read</source>
        <translation>файл не удалось прочитать</translation>
    </message>
    <message>
        <location filename="../../exchange/XmlSatelliteList.h" line="+25"/>
        <source>Failed to open the xml data file!</source>
        <translation>Не удалось открыть файл данных XML!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to read the xml data file!</source>
        <translation>Не удалось прочитать файл данных XML!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid the XML file!</source>
        <translation>Недопустимый файл XML!</translation>
    </message>
    <message>
        <location filename="../../exchange/workbook/Workbook.h" line="+17"/>
        <source>Invalid excel file</source>
        <translation>Недопустимый файл excel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid parameter!</source>
        <translation>Недопустимый параметр!</translation>
    </message>
    <message>
        <location filename="../../exchange/workbook/WorkbookExport.cpp" line="+249"/>
        <source>Failed to write the workbook &quot;%1&quot;
%2</source>
        <translation>Не удалось записать книгу &quot;%1&quot;
%2</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>1 record repeats the record before it in every exported column and will read back merged into it.</source>
        <translation>1 запись повторяет предыдущую во всех экспортируемых столбцах и при обратном чтении сольётся с ней.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 records repeat the record before them in every exported column and will read back merged into it.</source>
        <translation>Записей, повторяющих предыдущую во всех экспортируемых столбцах: %1; при обратном чтении они сольются с ней.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>1 record has no exported value and will not read back.</source>
        <translation>1 запись не имеет экспортируемых значений и не будет прочитана обратно.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 records have no exported value and will not read back.</source>
        <translation>Записей без экспортируемых значений: %1; они не будут прочитаны обратно.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>the field &quot;%1&quot; has no valid column</source>
        <translation>у поля &quot;%1&quot; нет допустимого столбца</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the template has no root table for the worksheet &quot;%1&quot;</source>
        <translation>в шаблоне нет корневой таблицы для листа &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../../exchange/workbook/WorkbookImport.cpp" line="-131"/>
        <source>Row:%1 &quot;%2&quot; must be %3</source>
        <translation>Строка:%1 &quot;%2&quot; должно быть %3</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Failed to open the workbook &quot;%1&quot;
%2</source>
        <translation>Не удалось открыть книгу &quot;%1&quot;
%2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The workbook &quot;%1&quot; has no worksheet named &quot;%2&quot;</source>
        <translation>В книге &quot;%1&quot; нет листа с именем &quot;%2&quot;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Failed to read the workbook &quot;%1&quot;
%2</source>
        <translation>Не удалось прочитать книгу &quot;%1&quot;
%2</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/BroadcastExport.cpp" line="+229"/>
        <source>Nothing to export: no transponders.</source>
        <translation>Нечего экспортировать: нет транспондеров.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+16"/>
        <source>transponders without services</source>
        <translation>транспондеры без сервисов</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>channel numbers given twice</source>
        <translation>повторяющиеся номера каналов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>names with &quot;,&quot; or &quot;;&quot;</source>
        <translation>имена с &quot;,&quot; или &quot;;&quot;</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>names with &quot;]&quot;</source>
        <translation>имена с &quot;]&quot;</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+130"/>
        <location line="+23"/>
        <source>%1 %2 has no choice in %3</source>
        <translation>%1 %2: нет варианта в поле %3</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>%1 %2 is outside %3&apos;s range %4</source>
        <translation>%1 %2 вне диапазона %4 поля %3</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>no frequency field</source>
        <translation>нет поля частоты</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>frequency %1 is outside %2&apos;s range %3</source>
        <translation>частота %1 вне диапазона %3 поля %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>frequency %1 is outside %2&apos;s range</source>
        <translation>частота %1 вне диапазона поля %2</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>No template is loaded.</source>
        <translation>Шаблон не загружен.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: nothing imported. The template lacks the roles this import needs: %2</source>
        <translation>%1: ничего не импортировано. В шаблоне нет ролей, нужных для этого импорта: %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>repeats line %1</source>
        <translation>повторяет строку %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its transponder was left out: %1</source>
        <translation>его транспондер пропущен: %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Imported from %1: %2, %3 (%4), %5 (%6)</source>
        <comment>import summary: the file, then the counts</comment>
        <translation>Импортировано из %1: %2, %3 (%4), %5 (%6)</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln delivery record(s)</source>
        <translation>
            <numerusform>%Ln запись системы доставки</numerusform>
            <numerusform>%Ln записи систем доставки</numerusform>
            <numerusform>%Ln записей систем доставки</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln transponder(s)</source>
        <translation>
            <numerusform>%Ln транспондер</numerusform>
            <numerusform>%Ln транспондера</numerusform>
            <numerusform>%Ln транспондеров</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln found</source>
        <comment>transponders already there</comment>
        <translation>
            <numerusform>найден %Ln</numerusform>
            <numerusform>найдено %Ln</numerusform>
            <numerusform>найдено %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln service(s)</source>
        <translation>
            <numerusform>%Ln сервис</numerusform>
            <numerusform>%Ln сервиса</numerusform>
            <numerusform>%Ln сервисов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln updated</source>
        <comment>services already there</comment>
        <translation>
            <numerusform>обновлён %Ln</numerusform>
            <numerusform>обновлено %Ln</numerusform>
            <numerusform>обновлено %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>; %Ln entr(y|ies) repeat(s|) an earlier one</source>
        <translation>
            <numerusform>; %Ln запись повторяет более раннюю</numerusform>
            <numerusform>; %Ln записи повторяют более раннюю</numerusform>
            <numerusform>; %Ln записей повторяют более раннюю</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>no table</source>
        <translation>нет таблицы</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>a %1 chain</source>
        <translation>цепочка %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>a service table under %1</source>
        <translation>таблица сервисов под %1</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>no room: %1 holds %2 records</source>
        <translation>нет места: в %1 не более %2 записей</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>no orbital position: the list names no satellite</source>
        <translation>нет орбитальной позиции: в списке не указан спутник</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>longitude</source>
        <translation>долгота</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1 &quot;%2&quot; named &quot;%3&quot;: another record has its name</source>
        <translation>%1 &quot;%2&quot; назван &quot;%3&quot;: это имя уже у другой записи</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the delivery record could not be made</source>
        <translation>не удалось создать запись системы доставки</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>polarization</source>
        <translation>поляризация</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>symbol rate</source>
        <translation>символьная скорость</translation>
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
        <translation>система</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/BroadcastFields.cpp" line="+1"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+3"/>
        <source>modulation</source>
        <translation>модуляция</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+14"/>
        <source>stream id</source>
        <translation>ID потока</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+3"/>
        <source>PLS mode</source>
        <translation>режим PLS</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>PLS code</source>
        <translation>код PLS</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/BroadcastFields.cpp" line="-63"/>
        <source>services</source>
        <translation>сервисы</translation>
    </message>
    <message>
        <location line="+60"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="-17"/>
        <source>pilot</source>
        <translation>пилот-сигнал</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+3"/>
        <source>roll-off</source>
        <translation>спад (roll-off)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+4"/>
        <source>inversion</source>
        <translation>инверсия</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+13"/>
        <source>bandwidth</source>
        <translation>полоса</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+3"/>
        <source>transmission mode</source>
        <translation>режим передачи</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+4"/>
        <source>guard interval</source>
        <translation>защитный интервал</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+4"/>
        <source>hierarchy</source>
        <translation>иерархия</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+4"/>
        <source>PLP id</source>
        <translation>ID PLP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>provider</source>
        <translation>провайдер</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>audio languages</source>
        <translation>языки звука</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>audio PIDs past the first</source>
        <translation>аудио-PID после первого</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CA ids (kept as scrambled)</source>
        <translation>идентификаторы CA (сохранены как «закодирован»)</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>%1 (%2 record)</source>
        <translation>%1 (записей: %2)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 (%2 records)</source>
        <translation>%1 (записей: %2)</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+19"/>
        <source>delivery system %1 has no place in this template</source>
        <translation>для системы доставки %1 нет места в этом шаблоне</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>the transponder could not be made</source>
        <translation>не удалось создать транспондер</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+99"/>
        <source>value left out: %1</source>
        <translation>значение пропущено: %1</translation>
    </message>
    <message>
        <location line="-80"/>
        <source>no service id</source>
        <translation>нет ID сервиса</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>repeats the service of line %1</source>
        <translation>повторяет сервис из строки %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>service id</source>
        <translation>ID сервиса</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>service type</source>
        <translation>тип сервиса</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>video PID</source>
        <translation>PID видео</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/BroadcastFields.cpp" line="-71"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+2"/>
        <source>video type</source>
        <translation>тип видео</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+7"/>
        <source>audio PID</source>
        <translation>PID аудио</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/BroadcastFields.cpp" line="+1"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+1"/>
        <source>audio type</source>
        <translation>тип аудио</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PCR PID</source>
        <translation>PID PCR</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+6"/>
        <source>teletext PID</source>
        <translation>PID телетекста</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+2"/>
        <source>scrambled</source>
        <translation>шифрование</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+3"/>
        <source>channel number</source>
        <translation>номер канала</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+13"/>
        <source>the service could not be made</source>
        <translation>не удалось создать сервис</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/BroadcastList.cpp" line="+220"/>
        <source>the file is larger than any channel list (%1 MiB at most)</source>
        <translation>файл больше любого списка каналов (не более %1 МиБ)</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+4"/>
        <source>binary data, not a scan table or channel list</source>
        <translation>двоичные данные, а не таблица сканирования или список каналов</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>not a scan table or channel list (DVBv5, channel, zap or VDR)</source>
        <translation>не таблица сканирования и не список каналов (DVBv5, channel, zap или VDR)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: no transponder or service could be read</source>
        <translation>%1: не удалось прочитать ни одного транспондера или сервиса</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1: cannot be read, or larger than any channel list (%2 MiB at most)</source>
        <translation>%1: не читается или больше любого списка каналов (не более %2 МиБ)</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/LibDvbFiles.cpp" line="+246"/>
        <source>characters a scan table line cannot hold</source>
        <translation>символы, которые не может содержать строка таблицы сканирования</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unknown delivery system &quot;%1&quot;</source>
        <translation>неизвестная система доставки &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 values, more than a scan table line has</source>
        <translation>значений: %1, больше, чем в строке таблицы сканирования</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+58"/>
        <source>value &quot;%1...&quot; too long</source>
        <translation>значение &quot;%1...&quot; слишком длинное</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>a value outside any [section]</source>
        <translation>значение вне какой-либо [секции]</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+4"/>
        <source>not a KEY = value line</source>
        <translation>не строка вида KEY = значение</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>characters %1 cannot hold</source>
        <translation>символы, которые не может содержать %1</translation>
    </message>
    <message>
        <location line="-150"/>
        <source>value of %1 too long</source>
        <translation>значение %1 слишком длинное</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+124"/>
        <location line="+2"/>
        <source>%1 takes a number, not &quot;%2&quot;</source>
        <translation>%1 требует число, а не &quot;%2&quot;</translation>
    </message>
    <message>
        <location line="-121"/>
        <source>%1 takes numbers, not &quot;%2&quot;</source>
        <translation>%1 требует числа, а не &quot;%2&quot;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>more than %1 numbers for %2</source>
        <translation>больше %1 чисел для %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&quot;%1&quot; is not a value %2 takes</source>
        <translation>&quot;%1&quot; не является допустимым значением %2</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>%1: more than %2 entries, twice what the template holds</source>
        <translation>%1: больше %2 записей, вдвое больше, чем вмещает шаблон</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>unknown key %1</source>
        <translation>неизвестный ключ %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>more than %1 settings in one entry</source>
        <translation>больше %1 параметров в одной записи</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 fields where a zap line has 6, 7, 8, 9 or 13</source>
        <translation>полей: %1, а в строке zap их 6, 7, 8, 9 или 13</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 fields where this list has %2</source>
        <translation>полей: %1, а в этом списке их %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>characters a zap line cannot hold</source>
        <translation>символы, которые не может содержать строка zap</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>field %1 takes a number, not &quot;%2&quot;</source>
        <translation>поле %1 требует число, а не &quot;%2&quot;</translation>
    </message>
    <message>
        <location line="+217"/>
        <source>no delivery system</source>
        <translation>нет системы доставки</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>no frequency</source>
        <translation>нет частоты</translation>
    </message>
    <message>
        <location line="+202"/>
        <source>The DVB library writes DVBv5, scan table and zap files only.</source>
        <translation>Библиотека DVB записывает только файлы DVBv5, таблицы сканирования и zap.</translation>
    </message>
    <message>
        <location line="+65"/>
        <location line="+27"/>
        <source>The DVB library could not write the list.</source>
        <translation>Библиотеке DVB не удалось записать список.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The DVB library could not write the list: %1</source>
        <translation>Библиотеке DVB не удалось записать список: %1</translation>
    </message>
    <message>
        <location line="-88"/>
        <source>Out of memory.</source>
        <translation>Недостаточно памяти.</translation>
    </message>
    <message>
        <location line="-424"/>
        <source>polarization &quot;%1&quot; is not H, V, L or R</source>
        <translation>поляризация &quot;%1&quot; не H, V, L или R</translation>
    </message>
    <message>
        <location line="+524"/>
        <source>%1: not a format the DVB library reads</source>
        <translation>%1: библиотека DVB не читает этот формат</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: no zap line could be read</source>
        <translation>%1: не удалось прочитать ни одной строки zap</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1: no room to hand the file to the DVB library</source>
        <translation>%1: нет места, чтобы передать файл библиотеке DVB</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: the DVB library cannot read it</source>
        <translation>%1: библиотека DVB не может его прочитать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: the DVB library cannot read it (%2)</source>
        <translation>%1: библиотека DVB не может его прочитать (%2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>refused by the DVB library</source>
        <translation>отклонено библиотекой DVB</translation>
    </message>
    <message>
        <location filename="../../exchange/workbook/WorkbookReader.cpp" line="+126"/>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the file is neither an .xlsx nor an .xls workbook</source>
        <translation>файл не является книгой .xlsx или .xls</translation>
    </message>
    <message>
        <location filename="../../exchange/workbook/WorkbookWriter.cpp" line="+149"/>
        <source>the name is not a file name</source>
        <translation>это имя не является именем файла</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the worksheet &quot;%1&quot; cannot be added: %2</source>
        <translation>лист &quot;%1&quot; невозможно добавить: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+248"/>
        <source>no workbook</source>
        <translation>нет книги</translation>
    </message>
    <message>
        <location line="-246"/>
        <source>a name has 1 to 31 characters</source>
        <translation>имя содержит от 1 до 31 символа</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a name has none of []:*?/\</source>
        <translation>имя не содержит символов []:*?/\</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a name neither starts nor ends with &apos;</source>
        <translation>имя не начинается и не заканчивается символом &apos;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the workbook has a worksheet of that name</source>
        <translation>в книге уже есть лист с таким именем</translation>
    </message>
    <message>
        <location line="+61"/>
        <location filename="../../exchange/workbook/XlsReader.cpp" line="+250"/>
        <location filename="../../exchange/workbook/XlsxReader.cpp" line="+295"/>
        <source>no such worksheet</source>
        <translation>нет такого листа</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>more rows than a worksheet holds</source>
        <translation>строк больше, чем вмещает лист</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the rows of a worksheet must come in order</source>
        <translation>строки листа должны идти по порядку</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>column %1 lies outside a worksheet</source>
        <translation>столбец %1 лежит за пределами листа</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a text is longer than the 32,767 characters a cell holds</source>
        <translation>текст длиннее 32 767 символов, которые вмещает ячейка</translation>
    </message>
    <message>
        <location filename="../../exchange/workbook/XlsReader.cpp" line="-219"/>
        <source>the file cannot be opened</source>
        <translation>файл невозможно открыть</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is damaged (crafted)</source>
        <translation>он повреждён (намеренно искажён)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is protected by a password</source>
        <translation>он защищён паролем</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is damaged or not a workbook (error %1)</source>
        <translation>он повреждён или не является книгой (ошибка %1)</translation>
    </message>
    <message>
        <location line="+150"/>
        <source>reading it takes too long</source>
        <translation>его чтение занимает слишком много времени</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it is too large</source>
        <translation>он слишком велик</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>it is damaged (its reader stopped)</source>
        <translation>он повреждён (программа чтения остановилась)</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+12"/>
        <source>worksheet &quot;%1&quot; cannot be read</source>
        <translation>лист &quot;%1&quot; невозможно прочитать</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>it is damaged (its reader sent no usable answer)</source>
        <translation>он повреждён (программа чтения не дала пригодного ответа)</translation>
    </message>
    <message>
        <location filename="../../exchange/workbook/XlsxReader.cpp" line="-54"/>
        <source>its workbook part is not well-formed</source>
        <translation>его часть книги (workbook) сформирована некорректно</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>its workbook relationships are not well-formed</source>
        <translation>связи его книги (relationships) сформированы некорректно</translation>
    </message>
    <message>
        <location line="+242"/>
        <source>its shared strings are damaged or too many</source>
        <translation>его общие строки повреждены или их слишком много</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>it has no part &quot;%1&quot;</source>
        <translation>в нём нет части &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>its part &quot;%1&quot; cannot be read</source>
        <translation>его часть &quot;%1&quot; невозможно прочитать</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+27"/>
        <source>its part &quot;%1&quot; is too large</source>
        <translation>его часть &quot;%1&quot; слишком велика</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>its part &quot;%1&quot; cannot be read: %2</source>
        <translation>его часть &quot;%1&quot; невозможно прочитать: %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>its part &quot;%1&quot; is damaged: %2</source>
        <translation>его часть &quot;%1&quot; повреждена: %2</translation>
    </message>
    <message>
        <location line="+80"/>
        <location line="+14"/>
        <source>it is not a readable zip container: %1</source>
        <translation>это не читаемый zip-контейнер: %1</translation>
    </message>
    <message>
        <location filename="../../exchange/xml/XmlStream.cpp" line="+33"/>
        <source>the element &lt;%1&gt; is not closed</source>
        <translation>элемент &lt;%1&gt; не закрыт</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the document is empty</source>
        <translation>документ пуст</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>text after the last element</source>
        <translation>текст после последнего элемента</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>a declaration stands after the document&apos;s start</source>
        <translation>объявление стоит после начала документа</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a declaration is not closed</source>
        <translation>объявление не закрыто</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a comment is not closed</source>
        <translation>комментарий не закрыт</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a CDATA section is not closed</source>
        <translation>раздел CDATA не закрыт</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a &quot;&lt;!&quot; section is not closed</source>
        <translation>раздел &quot;&lt;!&quot; не закрыт</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>a tag without a name</source>
        <translation>тег без имени</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the tag &lt;%1&gt; is not closed</source>
        <translation>тег &lt;%1&gt; не закрыт</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>unexpected characters in the tag &lt;%1&gt;</source>
        <translation>неожиданные символы в теге &lt;%1&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the attribute &quot;%1&quot; has no value</source>
        <translation>у атрибута &quot;%1&quot; нет значения</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the value of &quot;%1&quot; is not quoted</source>
        <translation>значение &quot;%1&quot; не заключено в кавычки</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the value of &quot;%1&quot; is not closed</source>
        <translation>значение &quot;%1&quot; не закрыто</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the tag &lt;%1&gt; has more than %2 attributes</source>
        <translation>у тега &lt;%1&gt; больше %2 атрибутов</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the tag &lt;%1&gt; repeats the attribute &quot;%2&quot;</source>
        <translation>тег &lt;%1&gt; повторяет атрибут &quot;%2&quot;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the end tag &lt;/%1&gt; does not close &lt;%2&gt;</source>
        <translation>закрывающий тег &lt;/%1&gt; не закрывает &lt;%2&gt;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>elements nested deeper than %1</source>
        <translation>вложенность элементов глубже %1</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/VdrChannels.cpp" line="+200"/>
        <source>%1 fields where a channel line has 13</source>
        <translation>полей: %1, а в строке канала их 13</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no source</source>
        <translation>нет источника</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>source %1 names no orbital position</source>
        <translation>источник %1 не указывает орбитальную позицию</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+4"/>
        <location line="+4"/>
        <location line="+6"/>
        <source>unknown source %1</source>
        <translation>неизвестный источник %1</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>an IPTV channel, not a broadcast one</source>
        <translation>канал IPTV, а не вещательный</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>frequency %1 is not a number</source>
        <translation>частота %1 не число</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>symbol rate %1 is not a number</source>
        <translation>символьная скорость %1 не число</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>teletext PID %1</source>
        <translation>PID телетекста %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CA id %1 is not a hexadecimal number</source>
        <translation>ID CA %1 не шестнадцатеричное число</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>service id %1 is not a number</source>
        <translation>ID сервиса %1 не число</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>network id %1 is not a number</source>
        <translation>ID сети %1 не число</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>transport stream id %1 is not a number</source>
        <translation>ID транспортного потока %1 не число</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>parameters %1 cannot be read</source>
        <translation>параметры %1 не читаются</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>no name</source>
        <translation>нет имени</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>video PID %1 cannot be read</source>
        <translation>PID видео %1 не читается</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PCR PID %1 cannot be read</source>
        <translation>PID PCR %1 не читается</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>video type %1 cannot be read</source>
        <translation>тип видео %1 не читается</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>audio PID %1 cannot be read</source>
        <translation>PID аудио %1 не читается</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>audio type %1 cannot be read</source>
        <translation>тип аудио %1 не читается</translation>
    </message>
    <message>
        <location filename="../../exchange/FileKinds.cpp" line="+112"/>
        <source>&quot;%1&quot; is a channel order: it numbers the services of a document, it holds none.</source>
        <translation>«%1» — порядок каналов: он нумерует службы документа, но сам их не содержит.</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <location filename="../../model/FieldCodec.h" line="+22"/>
        <source>Invalid parameter for transforming data format!</source>
        <translation>Недопустимый параметр преобразования формата данных!</translation>
    </message>
    <message>
        <location filename="../../model/TemplateLoader.h" line="+14"/>
        <source>Failed to open the data config file!</source>
        <translation>Не удалось открыть файл конфигурации данных!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to read the data config file!</source>
        <translation>Не удалось прочитать файл конфигурации данных!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid data config file!</source>
        <translation>Недопустимый файл конфигурации данных!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to transform the data definition!</source>
        <translation>Не удалось преобразовать описание данных!</translation>
    </message>
    <message>
        <location filename="../../model/TemplateLoader.cpp" line="+228"/>
        <source>the file cannot be read</source>
        <translation>файл невозможно прочитать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the file holds no XML</source>
        <translation>файл не содержит XML</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an element is not closed by its own end tag</source>
        <translation>элемент не закрыт собственным конечным тегом</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>an element cannot be read</source>
        <translation>невозможно прочитать элемент</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>an attribute cannot be read</source>
        <translation>невозможно прочитать атрибут</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>text cannot be read</source>
        <translation>невозможно прочитать текст</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a CDATA section cannot be read</source>
        <translation>невозможно прочитать раздел CDATA</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a comment cannot be read</source>
        <translation>невозможно прочитать комментарий</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a declaration cannot be read</source>
        <translation>невозможно прочитать объявление</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>elements are nested too deeply</source>
        <translation>слишком глубокая вложенность элементов</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the XML is not well-formed</source>
        <translation>XML сформирован некорректно</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>line %1: %2</source>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <location filename="../../model/DisplayRules.cpp" line="+98"/>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>%1 or %2</source>
        <translation>%1 или %2</translation>
    </message>
</context>
<context>
    <name>Plan</name>
    <message>
        <location filename="../../quality/ChannelPlan.cpp" line="+170"/>
        <source>Moving &quot;%1&quot; off a taken number needs %2, beyond the highest, %3.</source>
        <translation>Чтобы сдвинуть «%1» с занятого номера, нужен номер %2, больше наибольшего, %3.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 numbers are taken by other services; nothing was numbered.</source>
        <translation>%1 номеров заняты другими службами; ничего не пронумеровано.</translation>
    </message>
    <message>
        <location line="+230"/>
        <source>The step must be 1 or more.</source>
        <translation>Шаг должен быть не меньше 1.</translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+154"/>
        <source>&quot;%1&quot; would take %2, beyond the highest number, %3.</source>
        <translation>«%1» получил бы номер %2, больше наибольшего, %3.</translation>
    </message>
    <message>
        <location line="-93"/>
        <location line="+22"/>
        <source>Cannot read &quot;%1&quot;.</source>
        <translation>Не удаётся прочитать «%1».</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>&quot;%1&quot; is no channel order, image, workbook or channel list.</source>
        <translation>«%1» не является ни порядком каналов, ни образом, ни книгой, ни списком каналов.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot read the image &quot;%1&quot;.</source>
        <translation>Не удаётся прочитать образ «%1».</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>&quot;%1&quot; would take %2, outside the numbers %3-%4.</source>
        <translation>«%1» получил бы номер %2 вне диапазона %3-%4.</translation>
    </message>
    <message>
        <location filename="../../session/PlanServices.cpp" line="+297"/>
        <source>Failed to write the channel order &quot;%1&quot;
%2</source>
        <translation>Не удалось записать порядок каналов «%1»
%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Written: %1 numbered services; %2 without a number left out</source>
        <translation>Записано: %1 пронумерованных служб; %2 без номера пропущено</translation>
    </message>
</context>
<context>
    <name>Quality</name>
    <message>
        <location filename="../../transfer/BroadcastCommands.cpp" line="+28"/>
        <source>No template is loaded.</source>
        <translation>Шаблон не загружен.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The open records could not be copied.</source>
        <translation>Открытые записи не удалось скопировать.</translation>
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
            <numerusform>%Ln запись системы доставки</numerusform>
            <numerusform>%Ln записи систем доставки</numerusform>
            <numerusform>%Ln записей систем доставки</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln transponder(s)</source>
        <translation>
            <numerusform>%Ln транспондер</numerusform>
            <numerusform>%Ln транспондера</numerusform>
            <numerusform>%Ln транспондеров</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln found</source>
        <comment>transponders already there</comment>
        <translation>
            <numerusform>найден %Ln</numerusform>
            <numerusform>найдено %Ln</numerusform>
            <numerusform>найдено %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln service(s)</source>
        <translation>
            <numerusform>%Ln сервис</numerusform>
            <numerusform>%Ln сервиса</numerusform>
            <numerusform>%Ln сервисов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln updated</source>
        <comment>services already there</comment>
        <translation>
            <numerusform>обновлён %Ln</numerusform>
            <numerusform>обновлено %Ln</numerusform>
            <numerusform>обновлено %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>; %Ln entr(y|ies) repeat(s|) an earlier one</source>
        <translation>
            <numerusform>; %Ln запись повторяет более раннюю</numerusform>
            <numerusform>; %Ln записи повторяют более раннюю</numerusform>
            <numerusform>; %Ln записей повторяют более раннюю</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+18"/>
        <source>; %Ln line(s) left out</source>
        <translation>
            <numerusform>; пропущена %Ln строка</numerusform>
            <numerusform>; пропущены %Ln строки</numerusform>
            <numerusform>; пропущено %Ln строк</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../quality/CompareCommands.cpp" line="+32"/>
        <source>Take Over Change</source>
        <translation>Перенос изменения</translation>
    </message>
    <message>
        <location line="+17"/>
        <location filename="../../quality/QualityCommands.cpp" line="+151"/>
        <location line="+8"/>
        <location filename="../../transfer/BroadcastCommands.cpp" line="+15"/>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <location line="+57"/>
        <location filename="../../quality/QualityCommands.cpp" line="-17"/>
        <location line="+28"/>
        <location filename="../../transfer/BroadcastCommands.cpp" line="+12"/>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <location filename="../../transfer/BroadcastCommands.cpp" line="+13"/>
        <location line="+38"/>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Imported: %1%2</source>
        <translation>Импортировано: %1%2</translation>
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
        <translation>Нет допустимого шаблона!</translation>
    </message>
    <message>
        <location filename="../../transfer/BroadcastCommands.cpp" line="+12"/>
        <source>Import %1%2?</source>
        <translation>Импортировать %1%2?</translation>
    </message>
    <message numerus="yes">
        <location filename="../../session/ChannelLists.cpp" line="-87"/>
        <source>Written: %Ln satellite entr(y|ies) (%1)</source>
        <translation>
            <numerusform>Записано: %Ln спутниковая запись (%1)</numerusform>
            <numerusform>Записано: %Ln спутниковые записи (%1)</numerusform>
            <numerusform>Записано: %Ln спутниковых записей (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Written: %Ln terrestrial entr(y|ies) (%1)</source>
        <translation>
            <numerusform>Записано: %Ln эфирная запись (%1)</numerusform>
            <numerusform>Записано: %Ln эфирные записи (%1)</numerusform>
            <numerusform>Записано: %Ln эфирных записей (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Written: %Ln cable entr(y|ies) (%1)</source>
        <translation>
            <numerusform>Записано: %Ln кабельная запись (%1)</numerusform>
            <numerusform>Записано: %Ln кабельные записи (%1)</numerusform>
            <numerusform>Записано: %Ln кабельных записей (%1)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+75"/>
        <location filename="../../transfer/BroadcastCommands.cpp" line="-79"/>
        <source>; not kept: %1</source>
        <translation>; не сохранено: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../../session/PlanServices.cpp" line="+8"/>
        <source>No records of a delivery system to export.</source>
        <translation>Нет записей системы доставки для экспорта.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../session/PlanServices.cpp" line="+1"/>
        <source>Select a node of the delivery system to export.</source>
        <translation>Выберите узел системы доставки для экспорта.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln transponder(s) without services cannot be written to a VDR channels.conf.
Write the rest?</source>
        <translation>
            <numerusform>%Ln транспондер без сервисов невозможно записать в channels.conf VDR.
Записать остальное?</numerusform>
            <numerusform>%Ln транспондера без сервисов невозможно записать в channels.conf VDR.
Записать остальное?</numerusform>
            <numerusform>%Ln транспондеров без сервисов невозможно записать в channels.conf VDR.
Записать остальное?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Failed to write the channel list &quot;%1&quot;
%2</source>
        <translation>Не удалось записать список каналов &quot;%1&quot;
%2</translation>
    </message>
    <message>
        <location filename="../../transfer/BroadcastCommands.h" line="+27"/>
        <source>The files change nothing.</source>
        <translation>Файлы ничего не меняют.</translation>
    </message>
    <message>
        <location filename="../../quality/Duplicates.cpp" line="+128"/>
        <source>same polarization and stream, frequency within %1 MHz, bands overlapping</source>
        <translation>та же поляризация и тот же поток, частота в пределах %1 MHz, полосы перекрываются</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>same unique fields</source>
        <translation>те же уникальные поля</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>same texts in every shown field</source>
        <translation>те же тексты во всех показанных полях</translation>
    </message>
    <message>
        <location filename="../../quality/MergeList.cpp" line="-147"/>
        <source>Choose an XML or INI satellite list!</source>
        <translation>Выберите список спутников XML или INI!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The template names no frequency field for &quot;%1&quot;!</source>
        <translation>Шаблон не задаёт поле частоты для &quot;%1&quot;!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Failed to read the satellite list!</source>
        <translation>Не удалось прочитать список спутников!</translation>
    </message>
    <message>
        <location line="+183"/>
        <source>Satellite:%1 skipped: &quot;%2&quot; is %3, must be %4</source>
        <translation>Спутник:%1 пропущен: &quot;%2&quot; равно %3, должно быть %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Satellite:%1, transponder %2 skipped: &quot;%3&quot; is %4, must be %5</source>
        <translation>Спутник:%1, транспондер %2 пропущен: &quot;%3&quot; равно %4, должно быть %5</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Satellite %1</source>
        <translation>Спутник %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New satellite %1</source>
        <translation>Новый спутник %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>  added %1</source>
        <translation>  добавлен %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  changed %1:</source>
        <translation>  изменён %1:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>  removed %1</source>
        <translation>  удалён %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  missing transponders kept: some of the list&apos;s were skipped</source>
        <translation>  отсутствующие транспондеры сохранены: часть транспондеров списка пропущена</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: %2 record would not fit (capacity %3)</source>
        <translation>%1: не поместится записей: %2 (ёмкость %3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2 records would not fit (capacity %3)</source>
        <translation>%1: не поместится записей: %2 (ёмкость %3)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>, %1 %2</source>
        <translation>, %1 %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>; would not fit: %1 %2</source>
        <translation>; не поместится: %1 %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Satellites: %1 added, %2 changed; transponders: %3 added, %4 changed, %5 removed; skipped: %6</source>
        <translation>Спутники: добавлено %1, изменено %2; транспондеры: добавлено %3, изменено %4, удалено %5; пропущено: %6</translation>
    </message>
    <message>
        <location filename="../../quality/QualityCommands.cpp" line="-105"/>
        <source>Remove Duplicates</source>
        <translation>Удалить дубликаты</translation>
    </message>
    <message>
        <location filename="../../quality/CompareCommands.cpp" line="-44"/>
        <location line="+53"/>
        <location filename="../../quality/QualityCommands.cpp" line="+11"/>
        <source>Move</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../../quality/QualityCommands.cpp" line="+9"/>
        <location line="+71"/>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message numerus="yes">
        <location filename="../../quality/QualityCommands.cpp" line="-63"/>
        <source>Removed %Ln duplicate record(s)</source>
        <translation>
            <numerusform>Удалена %Ln дублирующаяся запись</numerusform>
            <numerusform>Удалены %Ln дублирующиеся записи</numerusform>
            <numerusform>Удалено %Ln дублирующихся записей</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Merge Satellite List</source>
        <translation>Объединение со списком спутников</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Merged: %1</source>
        <translation>Объединено: %1</translation>
    </message>
    <message>
        <location filename="../../quality/QualityCommands.h" line="+20"/>
        <source>No problems found.</source>
        <translation>Проблем не найдено.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The list changes nothing.</source>
        <translation>Список ничего не меняет.</translation>
    </message>
    <message>
        <location filename="../../quality/Validation.cpp" line="+180"/>
        <source>has no text for &quot;%1&quot;</source>
        <translation>нет текста для &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>is empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>is %1 bytes long; only %2 are saved</source>
        <translation>имеет длину %1 байт; сохраняются только %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is outside %2</source>
        <translation>&quot;%1&quot; вне диапазона %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&quot;%1&quot; is not one of its choices</source>
        <translation>&quot;%1&quot; не входит в число допустимых вариантов</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is not a number</source>
        <translation>&quot;%1&quot; не является числом</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; does not fit the field (at most %2)</source>
        <translation>&quot;%1&quot; не помещается в поле (не более %2)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>repeats the record &quot;%1&quot;</source>
        <translation>повторяет запись &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>the table holds %1 records but has room for %2: %3 of them (and their children) are left out</source>
        <translation>таблица содержит записей: %1, но вмещает только %2: %3 из них (вместе с дочерними записями) пропускаются</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the image would take about %1 bytes; the template allows %2</source>
        <translation>образ займёт около %1 байт; шаблон допускает %2</translation>
    </message>
    <message>
        <location line="+133"/>
        <source>number %1 is also &quot;%2&quot;&apos;s</source>
        <translation>номер %1 есть и у «%2»</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>warning: a visible service without a number</source>
        <translation>предупреждение: видимая служба без номера</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>row %1 of the worksheet &quot;%2&quot; holds no value for it; a workbook does not read it back</source>
        <translation>строка %1 листа &quot;%2&quot; не содержит для неё значений; при чтении книги запись не восстановится</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>row %1 of the worksheet &quot;%2&quot; holds no value for it; a workbook reads it back as part of &quot;%3&quot; (row %4)</source>
        <translation>строка %1 листа &quot;%2&quot; не содержит для неё значений; при чтении книги запись войдёт в &quot;%3&quot; (строка %4)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>row %1 of the worksheet &quot;%2&quot; repeats row %3 (&quot;%4&quot;) in every column; a workbook reads the two back as one record</source>
        <translation>строка %1 листа &quot;%2&quot; повторяет строку %3 (&quot;%4&quot;) во всех столбцах; при чтении книги обе станут одной записью</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>row %1 of the worksheet &quot;%2&quot; repeats row %3 in every column; a workbook reads the two back as one record</source>
        <translation>строка %1 листа &quot;%2&quot; повторяет строку %3 во всех столбцах; при чтении книги обе станут одной записью</translation>
    </message>
</context>
<context>
    <name>QualityDialogs</name>
    <message>
        <location filename="../QualityDialogs.cpp" line="+64"/>
        <source>Problems Before Saving</source>
        <translation>Проблемы перед сохранением</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check Database</source>
        <translation>Проверка базы данных</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Table</source>
        <extracomment>Column heading of the problem list: the table the record is in.</extracomment>
        <translation>Таблица</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+268"/>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <location line="-267"/>
        <source>Field</source>
        <translation>Поле</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Problem</source>
        <translation>Проблема</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Database</source>
        <translation>База данных</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>Satellite %1</source>
        <translation>Спутник %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New satellite %1</source>
        <translation>Новый спутник %1</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>added %1</source>
        <translation>добавлен %1</translation>
    </message>
    <message numerus="yes">
        <location line="-105"/>
        <source>%Ln problem(s) would make the saved image lose data. Double-click one to go to it.</source>
        <translation>
            <numerusform>%Ln проблема приведёт к потере данных в сохранённом образе. Дважды щёлкните по проблеме, чтобы перейти к ней.</numerusform>
            <numerusform>%Ln проблемы приведут к потере данных в сохранённом образе. Дважды щёлкните по проблеме, чтобы перейти к ней.</numerusform>
            <numerusform>%Ln проблем приведут к потере данных в сохранённом образе. Дважды щёлкните по проблеме, чтобы перейти к ней.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%Ln problem(s). Double-click one to go to it.</source>
        <translation>
            <numerusform>%Ln проблема. Дважды щёлкните по проблеме, чтобы перейти к ней.</numerusform>
            <numerusform>%Ln проблемы. Дважды щёлкните по проблеме, чтобы перейти к ней.</numerusform>
            <numerusform>%Ln проблем. Дважды щёлкните по проблеме, чтобы перейти к ней.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+106"/>
        <source>changed %1:</source>
        <extracomment>%1 is the transponder; none of its fields is named.</extracomment>
        <translation>изменён %1:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>changed %1: %2</source>
        <extracomment>%1 is the transponder, %2 its field changes (&quot;Symbol Rate 22000 -&gt; 27500, ...&quot;).</extracomment>
        <translation>изменён %1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>removed %1</source>
        <translation>удалён %1</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1 (missing transponders kept: some of the list&apos;s were skipped)</source>
        <translation>%1 (отсутствующие транспондеры сохранены: часть транспондеров списка пропущена)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Merge Satellite List</source>
        <translation>Объединение со списком спутников</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Merging %1. Clear a change to leave it out.</source>
        <translation>Объединение: %1. Снимите отметку с изменения, чтобы исключить его.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Changes the merge makes</source>
        <translation>Изменения при объединении</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Merge</source>
        <extracomment>Button: merges the ticked changes into the open database.</extracomment>
        <translation>Объединить</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The list changes nothing.</source>
        <translation>Список ничего не меняет.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Find Duplicates</source>
        <translation>Поиск дубликатов</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frequency tolerance:</source>
        <translation>Допуск по частоте:</translation>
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
        <translation>Дублирующиеся записи</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Polarization</source>
        <translation>Поляризация</translation>
    </message>
    <message numerus="yes">
        <location line="+23"/>
        <source>%Ln record(s) go(es|).</source>
        <translation>
            <numerusform>%Ln запись будет удалена.</numerusform>
            <numerusform>%Ln записи будут удалены.</numerusform>
            <numerusform>%Ln записей будут удалены.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+42"/>
        <source>%Ln record(s) alike</source>
        <translation>
            <numerusform>%Ln похожая запись</numerusform>
            <numerusform>%Ln похожие записи</numerusform>
            <numerusform>%Ln похожих записей</numerusform>
        </translation>
    </message>
    <message>
        <location line="-64"/>
        <source>Symbol rate</source>
        <translation>Символьная скорость</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System</source>
        <extracomment>Column heading: the delivery system (DVB-S, DVB-S2).</extracomment>
        <translation>Система</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplicates it by</source>
        <translation>Признак дубликата</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Keep This Record</source>
        <translation>&amp;Оставить эту запись</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>%1 (kept)</source>
        <translation>%1 (оставлена)</translation>
    </message>
    <message>
        <location filename="../QualityDialogs.h" line="+23"/>
        <source>Save Anyway</source>
        <translation>Всё равно сохранить</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove Selected Duplicates</source>
        <translation>Удалить выбранные дубликаты</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove transponders missing from the list</source>
        <translation>Удалить транспондеры, отсутствующие в списке</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <location filename="../../session/Recovery.cpp" line="+143"/>
        <source>The unsaved changes could not be read back.
%1</source>
        <translation>Не удалось прочитать несохранённые изменения.
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a new document</source>
        <translation>новый документ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recovered unsaved changes of %1</source>
        <translation>Восстановлены несохранённые изменения %1</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <location filename="../../quality/PlanReport.cpp" line="+58"/>
        <source>Delivery records</source>
        <translation>Записи доставки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transponders</source>
        <translation>Транспондеры</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Services</source>
        <translation>Службы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TV services</source>
        <translation>ТВ-службы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Radio services</source>
        <translation>Радиослужбы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data services</source>
        <translation>Службы данных</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other services</source>
        <translation>Другие службы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Free to air</source>
        <translation>Открытые</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+120"/>
        <source>Scrambled</source>
        <translation>Закодирован</translation>
    </message>
    <message>
        <location line="-119"/>
        <source>With a number</source>
        <translation>С номером</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Without a number</source>
        <translation>Без номера</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numbers used twice</source>
        <translation>Номера, занятые дважды</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Satellite</source>
        <translation>Спутник</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Terrestrial</source>
        <translation>Эфирное</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cable</source>
        <translation>Кабель</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The document holds no services of any delivery system.</source>
        <translation>В документе нет служб ни одной системы доставки.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The template has no services of the %1 delivery system.</source>
        <translation>В шаблоне нет служб системы доставки «%1».</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Channel plan: %1</source>
        <translation>План каналов: %1</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Document: %1</source>
        <translation>Документ: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Printed: %1</source>
        <translation>Напечатано: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Provider</source>
        <translation>Провайдер</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transponder</source>
        <translation>Транспондер</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <location filename="../../session/CommandTexts.cpp" line="+10"/>
        <source>Satellite</source>
        <translation>спутник</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Satellite TP</source>
        <translation>спутниковый ТП</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Satellite Service</source>
        <translation>спутниковый сервис</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Terrestrial</source>
        <translation>эфирную сеть</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Terrestrial TP</source>
        <translation>эфирный ТП</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Terrestrial Service</source>
        <translation>эфирный сервис</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cable</source>
        <translation>кабельную сеть</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cable TP</source>
        <translation>кабельный ТП</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cable Service</source>
        <translation>кабельный сервис</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 %2</source>
        <comment>an action: verb, table</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../session/RecordCommands.cpp" line="+216"/>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../session/RecordCommands.cpp" line="+51"/>
        <location line="+15"/>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <location filename="../../session/ChannelPlanList.cpp" line="+59"/>
        <location filename="../../session/CommandTexts.cpp" line="+1"/>
        <location filename="../../session/RecordCommands.cpp" line="+58"/>
        <location line="+14"/>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <location filename="../../session/CommandTexts.cpp" line="+1"/>
        <location filename="../../session/RecordCommands.cpp" line="+5"/>
        <source>Move Up</source>
        <translation>Переместить вверх</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../session/RecordCommands.cpp" line="+0"/>
        <source>Move Down</source>
        <translation>Переместить вниз</translation>
    </message>
    <message>
        <location filename="../../session/EditCommands.cpp" line="+33"/>
        <source>Sort</source>
        <translation>Сортировать</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Nothing to move</source>
        <translation>Нечего перемещать</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Records cannot go there</source>
        <translation>Записи нельзя переместить туда</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Records of different parents</source>
        <translation>Записи принадлежат разным родительским записям</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Records of this table cannot go there</source>
        <translation>Записи этой таблицы нельзя переместить туда</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A record cannot go under itself</source>
        <translation>Запись не может стать дочерней для самой себя</translation>
    </message>
    <message>
        <location line="+26"/>
        <location filename="../../session/RecordCommands.cpp" line="-286"/>
        <location line="+165"/>
        <source>%1 repeat,Enter again</source>
        <translation>%1 повторяется, введите заново</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Move</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Nothing to paste: the clipboard is empty.</source>
        <translation>Нечего вставить: буфер обмена пуст.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing pasted: the records on the clipboard cannot go here. Choose their parent, or one of them, first.</source>
        <translation>Ничего не вставлено: записи из буфера обмена сюда не подходят. Сначала выберите их родителя или одну из них.</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+7"/>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <location filename="../../session/EditorSession.cpp" line="+49"/>
        <source>Failed to initialize DB library!</source>
        <translation>Не удалось инициализировать библиотеку БД!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to create the DB &quot;%s&quot;!</source>
        <translation>Не удалось создать БД &quot;%s&quot;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+28"/>
        <source>Failed to create the table &quot;%s&quot;!</source>
        <translation>Не удалось создать таблицу &quot;%s&quot;!</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Found not the table &quot;%s&quot;!</source>
        <translation>Таблица &quot;%s&quot; не найдена!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid record length in the table &quot;%s&quot;!</source>
        <translation>Недопустимая длина записи в таблице &quot;%s&quot;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid max record number in the table &quot;%s&quot;!</source>
        <translation>Недопустимое максимальное число записей в таблице &quot;%s&quot;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to load the %s file!</source>
        <translation>Не удалось загрузить файл %s!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Failed to import the table &quot;%s&quot;!</source>
        <translation>Не удалось импортировать таблицу &quot;%s&quot;!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Failed to initialize DB interface library!</source>
        <translation>Не удалось инициализировать библиотеку интерфейса БД!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to create the database &quot;%s&quot;!</source>
        <translation>Не удалось создать базу данных &quot;%s&quot;!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed to save the database &quot;%s&quot;!</source>
        <translation>Не удалось сохранить базу данных &quot;%s&quot;!</translation>
    </message>
    <message>
        <location line="+97"/>
        <location line="+16"/>
        <location line="+84"/>
        <source>unnamed</source>
        <comment>the file name a file dialog suggests</comment>
        <translation>безымянный</translation>
    </message>
    <message>
        <location line="-91"/>
        <location line="+19"/>
        <location filename="../../session/Recovery.cpp" line="-14"/>
        <location filename="../CompareDialog.cpp" line="+273"/>
        <source>No valid template!</source>
        <translation>Нет допустимого шаблона!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&quot;%1&quot; is no file the editor opens: it reads %2 files, scan tables and channel lists.</source>
        <translation>«%1» — не файл, который открывает редактор: он читает файлы %2, таблицы сканирования и списки каналов.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No valid object to save!</source>
        <translation>Нет допустимого объекта для сохранения!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No valid data to save!</source>
        <translation>Нет допустимых данных для сохранения!</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>&quot;%1&quot; was not written: the editor writes %2 files.</source>
        <translation>«%1» не записан: редактор записывает файлы %2.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Exported: %1</source>
        <translation>Экспортировано: %1</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Done: %1</source>
        <translation>Выполнено: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undo %1</source>
        <translation>Отменить: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redo %1</source>
        <translation>Повторить: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Undone: %1</source>
        <translation>Отменено: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Redone: %1</source>
        <translation>Повторено: %1</translation>
    </message>
    <message>
        <location filename="../../session/EditorSession.h" line="+25"/>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to save?</source>
        <translation>Сохранить изменения?</translation>
    </message>
    <message>
        <location filename="../../session/RecordCommands.cpp" line="-156"/>
        <source>services</source>
        <translation>сервисы</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>service</source>
        <translation>сервис</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>transponders</source>
        <translation>транспондеры</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>transponder</source>
        <translation>транспондер</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>satellites</source>
        <translation>спутники</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>satellite</source>
        <translation>спутник</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>records</source>
        <translation>записи</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>record</source>
        <translation>запись</translation>
    </message>
    <message numerus="yes">
        <location line="+15"/>
        <source>%Ln service(s)</source>
        <translation>
            <numerusform>%Ln сервис</numerusform>
            <numerusform>%Ln сервиса</numerusform>
            <numerusform>%Ln сервисов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 with %Ln service(s)</source>
        <translation>
            <numerusform>%1 с %Ln сервисом</numerusform>
            <numerusform>%1 с %Ln сервисами</numerusform>
            <numerusform>%1 с %Ln сервисами</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 and %Ln service(s)</source>
        <translation>
            <numerusform>%1 и %Ln сервисом</numerusform>
            <numerusform>%1 и %Ln сервисами</numerusform>
            <numerusform>%1 и %Ln сервисами</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln transponder(s)</source>
        <translation>
            <numerusform>%Ln транспондер</numerusform>
            <numerusform>%Ln транспондера</numerusform>
            <numerusform>%Ln транспондеров</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 with %Ln transponder(s)</source>
        <translation>
            <numerusform>%1 с %Ln транспондером</numerusform>
            <numerusform>%1 с %Ln транспондерами</numerusform>
            <numerusform>%1 с %Ln транспондерами</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 and %Ln transponder(s)</source>
        <translation>
            <numerusform>%1 и %Ln транспондером</numerusform>
            <numerusform>%1 и %Ln транспондерами</numerusform>
            <numerusform>%1 и %Ln транспондерами</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln satellite(s)</source>
        <translation>
            <numerusform>%Ln спутник</numerusform>
            <numerusform>%Ln спутника</numerusform>
            <numerusform>%Ln спутников</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 with %Ln satellite(s)</source>
        <translation>
            <numerusform>%1 с %Ln спутником</numerusform>
            <numerusform>%1 с %Ln спутниками</numerusform>
            <numerusform>%1 с %Ln спутниками</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 and %Ln satellite(s)</source>
        <translation>
            <numerusform>%1 и %Ln спутником</numerusform>
            <numerusform>%1 и %Ln спутниками</numerusform>
            <numerusform>%1 и %Ln спутниками</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2</source>
        <comment>a number of records: count, noun</comment>
        <translation>%2: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%Ln record(s)</source>
        <translation>
            <numerusform>%Ln запись</numerusform>
            <numerusform>%Ln записи</numerusform>
            <numerusform>%Ln записей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 with %Ln record(s)</source>
        <translation>
            <numerusform>%1 с %Ln записью</numerusform>
            <numerusform>%1 с %Ln записями</numerusform>
            <numerusform>%1 с %Ln записями</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 and %Ln record(s)</source>
        <translation>
            <numerusform>%1 и %Ln записью</numerusform>
            <numerusform>%1 и %Ln записями</numerusform>
            <numerusform>%1 и %Ln записями</numerusform>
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
        <translation>%1, включая %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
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
        <translation>Переименовать</translation>
    </message>
    <message>
        <location filename="../../session/RecordCommands.h" line="+18"/>
        <source>Are you sure to delete?</source>
        <translation>Вы действительно хотите удалить?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The list is sorted by a column: choose Record Order in the View menu (or click the column&apos;s header until the sort is off) to move records.</source>
        <translation>Список отсортирован по столбцу: чтобы перемещать записи, выберите «Порядок записей» в меню «Вид» (или щёлкайте по заголовку столбца, пока сортировка не отключится).</translation>
    </message>
    <message>
        <location filename="../../session/RecordForm.cpp" line="+155"/>
        <source>The &quot;%s&quot; can not be empty!</source>
        <translation>Поле &quot;%s&quot; не может быть пустым!</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+14"/>
        <source>The &quot;%s&quot; must be %s!</source>
        <translation>Поле &quot;%s&quot; должно быть %s!</translation>
    </message>
    <message>
        <location filename="../../session/RecordForm.h" line="+20"/>
        <source>Add Information</source>
        <translation>Добавление информации</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modify Information</source>
        <translation>Изменение информации</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location filename="../../session/ListView.cpp" line="+152"/>
        <source>%1 of %2</source>
        <comment>records shown of all the node holds</comment>
        <translation>%1 из %2</translation>
    </message>
</context>
<context>
    <name>Tavrenol</name>
    <message>
        <location filename="../Prompter.cpp" line="+49"/>
        <source>All supported files</source>
        <translation>Все поддерживаемые файлы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Files</source>
        <translation>Все файлы</translation>
    </message>
</context>
<context>
    <name>tavrenol::CAboutDlg</name>
    <message>
        <location filename="../CAboutDlg.cpp" line="+15"/>
        <source>Update:  %1, %2</source>
        <extracomment>The build&apos;s date and time follow.</extracomment>
        <translation>Обновлено:  %1, %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>About Tavrenol</source>
        <translation>О программе Tavrenol</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tavrenol, Version %1</source>
        <extracomment>%1 is the version number, for example 0.1.</extracomment>
        <translation>Tavrenol, версия %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Channel database editor. Free to use and to change.</source>
        <translation>Редактор базы данных каналов. Можно свободно использовать и изменять.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>tavrenol::CCommonDlg</name>
    <message>
        <location filename="../CCommonDlg.cpp" line="+101"/>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>tavrenol::CTavrenolDlg</name>
    <message>
        <location filename="../CTavrenolDlg.cpp" line="+124"/>
        <source>Open DB(&amp;O)...</source>
        <translation>&amp;Открыть БД...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Database</source>
        <translation>Открыть базу данных</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save DB(&amp;S)</source>
        <translation>&amp;Сохранить БД</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Database</source>
        <translation>Сохранить базу данных</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save DB As...(&amp;S)</source>
        <translation>Сохранить БД &amp;как...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Load Template(&amp;L)...</source>
        <translation>&amp;Загрузить шаблон...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Data Template</source>
        <translation>Загрузить шаблон данных</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add(&amp;A)...</source>
        <extracomment>Adds a record below the selected node.</extracomment>
        <translation>&amp;Добавить...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Record</source>
        <translation>Добавить запись</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Modify(&amp;M)...</source>
        <translation>&amp;Изменить...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modify Record</source>
        <translation>Изменить запись</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete(&amp;D)</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Record</source>
        <translation>Удалить запись</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>MoveUp Record(&amp;-)</source>
        <translation>Переместить запись вв&amp;ерх</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move the Record Up</source>
        <translation>Переместить запись вверх</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>MoveDown Record(&amp;+)</source>
        <translation>Переместить запись в&amp;низ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move the Record Down</source>
        <translation>Переместить запись вниз</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exit(&amp;X)</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>About Tavrenol(&amp;A)...</source>
        <translation>&amp;О программе Tavrenol...</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+766"/>
        <source>Cu&amp;t</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <location line="-762"/>
        <location line="+764"/>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <location line="-760"/>
        <location line="+762"/>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <location line="-757"/>
        <source>Select &amp;All</source>
        <translation>В&amp;ыделить всё</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Sort Records by This Column</source>
        <translation>&amp;Сортировать записи по этому столбцу</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Filter Records</source>
        <translation>&amp;Фильтровать записи</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>Context Menu</source>
        <translation>Контекстное меню</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>File(&amp;F)</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Compare &amp;With...</source>
        <translation>&amp;Сравнить с...</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Edit(&amp;E)</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>C&amp;heck Database</source>
        <translation>Проверить &amp;базу данных</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Find &amp;Duplicates...</source>
        <translation>Найти &amp;дубликаты...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Merge Satellite List...</source>
        <translation>Объ&amp;единить со списком спутников...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>View(&amp;V)</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show &amp;Stored Values</source>
        <translation>Показывать &amp;хранимые значения</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Sort by &amp;Current Column</source>
        <translation>Сортировать по &amp;текущему столбцу</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Record Order</source>
        <translation>&amp;Порядок записей</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Help(&amp;H)</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Recent Files(&amp;R)</source>
        <translation>&amp;Последние файлы</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>The file &quot;%1&quot; no longer exists; it was removed from Recent Files.</source>
        <translation>Файл &quot;%1&quot; больше не существует; он удалён из списка последних файлов.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Commands</source>
        <translation>Команды</translation>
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
        <translation>Дерево записей</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Record list</source>
        <translation>Список записей</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Filter records</source>
        <translation>Фильтр записей</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>The list shows the records in their own order.</source>
        <translation>Список показывает записи в их собственном порядке.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sorted by &quot;%1&quot;, descending; %2 shows the records&apos; own order.</source>
        <translation>Отсортировано по «%1» по убыванию; %2 показывает собственный порядок записей.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sorted by &quot;%1&quot;, ascending; %2 shows the records&apos; own order.</source>
        <translation>Отсортировано по «%1» по возрастанию; %2 показывает собственный порядок записей.</translation>
    </message>
    <message>
        <location line="+274"/>
        <source>&amp;Channels</source>
        <translation>&amp;Каналы</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Number from...</source>
        <translation>&amp;Нумеровать с...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Apply &amp;Reference Order...</source>
        <translation>Применить &amp;эталонный порядок...</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Cut, paste and sorting the records act on a transponder&apos;s list.</source>
        <translation>Вырезание, вставка и сортировка записей работают в списке транспондера.</translation>
    </message>
    <message>
        <location line="+158"/>
        <source>Import Scan &amp;Tables...</source>
        <translation>Импорт &amp;таблиц сканирования...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import &amp;Channel List...</source>
        <translation>Импорт списка кана&amp;лов...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export &amp;VDR Channel List...</source>
        <translation>&amp;Экспорт списка каналов VDR...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export DVBv&amp;5 Channel File...</source>
        <translation>Экспорт файла каналов DVBv&amp;5...</translation>
    </message>
</context>
<context>
    <name>tavrenol::ChannelListModel</name>
    <message>
        <location filename="../ChannelListModel.cpp" line="-11"/>
        <source>Sort the list by number, lowest first, to renumber channels by moving them.</source>
        <translation>Отсортируйте список по номеру по возрастанию, чтобы перенумеровывать каналы перемещением.</translation>
    </message>
</context>
<context>
    <name>tavrenol::ChannelPlanPane</name>
    <message>
        <location filename="../ChannelPlanPane.cpp" line="-55"/>
        <source>Filter channels</source>
        <translation>Фильтр каналов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter (Ctrl+F)</source>
        <translation>Фильтр (Ctrl+F)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Channel list</source>
        <translation>Список каналов</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Set &amp;Favourite</source>
        <translation>Добавить в &amp;избранное</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear Favourite</source>
        <translation>Убрать из избранного</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set Parental &amp;Lock</source>
        <translation>Установить родительский &amp;замок</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear Parental Lock</source>
        <translation>Снять родительский замок</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set S&amp;kip</source>
        <translation>Установить &amp;пропуск</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear Skip</source>
        <translation>Снять пропуск</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Channels: %1</source>
        <translation>Каналов: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Modify...</source>
        <translation>Изменить...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>tavrenol::CompareDialog</name>
    <message>
        <location filename="../CompareDialog.cpp" line="-227"/>
        <source>Compare %1 with %2</source>
        <translation>Сравнение %1 с %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show:</source>
        <translation>Показать:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Added</source>
        <translation>&amp;Добавленные</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Removed</source>
        <translation>&amp;Удалённые</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Changed</source>
        <translation>&amp;Изменённые</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Moved</source>
        <translation>&amp;Перемещённые</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Re&amp;numbered</source>
        <translation>Пере&amp;нумерованные</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Differences</source>
        <translation>Различия</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Change</source>
        <translation>Изменение</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fields side by side</source>
        <translation>Поля рядом</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Field</source>
        <translation>Поле</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Take Over</source>
        <translation>&amp;Перенести</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Make the open document like %1 for the selected records</source>
        <translation>Сделать открытый документ таким же, как %1, для выбранных записей</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>added</source>
        <translation>добавлена</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>removed</source>
        <translation>удалена</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>changed: %1</source>
        <extracomment>%1: the names of the fields that differ.</extracomment>
        <translation>изменены: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>moved from %1</source>
        <translation>перемещена с %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>renumbered %1 to %2</source>
        <translation>перенумерована с %1 на %2</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>The two documents hold the same records.</source>
        <translation>Оба документа содержат одни и те же записи.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delivery records</source>
        <translation>Записи систем доставки</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Transponders</source>
        <translation>Транспондеры</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Services</source>
        <translation>Сервисы</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2 added, %3 removed, %4 changed</source>
        <translation>%1: добавлено %2, удалено %3, изменено %4</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>, %1 moved, %2 renumbered</source>
        <translation>, перемещено %1, перенумеровано %2</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>%1 of the selected changes could not be taken over: a service can move only to a transponder the document holds.</source>
        <translation>Не удалось перенести выбранных изменений: %1. Сервис можно переместить только на транспондер, который есть в документе.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Не удаётся прочитать «%1»: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Document</source>
        <translation>Документ</translation>
    </message>
</context>
<context>
    <name>tavrenol::Languages</name>
    <message>
        <location filename="../Languages.cpp" line="+168"/>
        <source>&amp;Language</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The language changes when Tavrenol is started again.</source>
        <translation>Язык сменится при следующем запуске Tavrenol.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
</context>
<context>
    <name>tavrenol::NumberDialog</name>
    <message>
        <location filename="../PlanDialogs.cpp" line="+84"/>
        <location line="+100"/>
        <source>Number Channels</source>
        <translation>Нумерация каналов</translation>
    </message>
    <message>
        <location line="-95"/>
        <source>Number from the first number</source>
        <translation>Нумеровать с первого номера</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close the gaps</source>
        <translation>Убрать пропуски</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Clear the numbers</source>
        <translation>Очистить номера</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;What:</source>
        <translation>&amp;Что:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;First number:</source>
        <translation>&amp;Первый номер:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Step:</source>
        <translation>&amp;Шаг:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>As shown</source>
        <translation>Как показано</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>By number</source>
        <translation>По номеру</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>By name</source>
        <translation>По имени</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Order:</source>
        <translation>&amp;Порядок:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One sequence</source>
        <translation>Одна последовательность</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Per delivery record</source>
        <translation>По каждому источнику</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Per service type (TV, radio, data)</source>
        <translation>По типу службы (ТВ, радио, данные)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Groups:</source>
        <translation>&amp;Группы:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>go on from the group before</source>
        <translation>продолжить после предыдущей группы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each group &amp;starts:</source>
        <translation>Каждая группа &amp;начинается:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shift the following channels</source>
        <translation>Сдвинуть следующие каналы</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Swap with the channel holding it</source>
        <translation>Поменять с каналом, у которого он есть</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stop</source>
        <translation>Остановиться</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where a number is &amp;taken:</source>
        <translation>Если номер &amp;занят:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Service</source>
        <translation>Служба</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Old</source>
        <translation>Было</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New</source>
        <translation>Стало</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Apply</source>
        <translation>&amp;Применить</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>%1 holds %2</source>
        <translation>%1 имеет номер %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 numbers change: %2 services numbered, %3 cleared, %4 outside the selection moved.</source>
        <translation>Изменится номеров: %1; пронумеровано служб: %2, очищено: %3, сдвинуто вне выделения: %4.</translation>
    </message>
</context>
<context>
    <name>tavrenol::PlanDialogs</name>
    <message>
        <location line="-120"/>
        <source>… and %1 more</source>
        <translation>… и ещё %1</translation>
    </message>
</context>
<context>
    <name>tavrenol::RecordTreeModel</name>
    <message>
        <location filename="../RecordTreeModel.cpp" line="+164"/>
        <source>Every service beneath, in one list</source>
        <translation>Все службы ниже в одном списке</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All Channels</source>
        <translation>Все каналы</translation>
    </message>
</context>
<context>
    <name>tavrenol::ReferenceOrderDialog</name>
    <message>
        <location filename="../PlanDialogs.cpp" line="+141"/>
        <location line="+142"/>
        <source>Apply Reference Order</source>
        <translation>Применить эталонный порядок</translation>
    </message>
    <message>
        <location line="-135"/>
        <source>&amp;Browse...</source>
        <translation>&amp;Обзор...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Reference:</source>
        <translation>&amp;Эталон:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keep the list&apos;s numbers</source>
        <translation>Сохранить номера списка</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Number consecutively from</source>
        <translation>Нумеровать подряд с</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Numbers:</source>
        <translation>&amp;Номера:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keep their numbers</source>
        <translation>Сохранить их номера</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Number them after the last</source>
        <translation>Нумеровать после последнего</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Clear their numbers</source>
        <translation>Очистить их номера</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Services the list does not &amp;name:</source>
        <translation>Службы, которых нет в &amp;списке:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Service</source>
        <translation>Служба</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Entry</source>
        <translation>Запись</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Matched by</source>
        <translation>Сопоставлено по</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Old</source>
        <translation>Было</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New</source>
        <translation>Стало</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Entries without a service</source>
        <translation>Записи без службы</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+2"/>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Services the list does not name</source>
        <translation>Службы, которых нет в списке</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Apply</source>
        <translation>&amp;Применить</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Reference lists</source>
        <translation>Эталонные списки</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Choose a reference list, image, workbook or channel list.</source>
        <translation>Выберите эталонный список, образ, книгу или список каналов.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>ids</source>
        <translation>идентификаторам</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>name</source>
        <translation>имени</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 entries in %2: %3 matched by ids, %4 by name, %5 entries without a service; %6 services the list does not name; %7 numbers change.</source>
        <translation>Записей в %2: %1; сопоставлено по идентификаторам: %3, по имени: %4, записей без службы: %5; служб, которых нет в списке: %6; изменится номеров: %7.</translation>
    </message>
</context>
<context>
    <name>tavrenol::ReportDialog</name>
    <message>
        <location filename="../ReportDialog.cpp" line="+24"/>
        <source>Print and Export Report</source>
        <translation>Печать и экспорт отчёта</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Delivery system:</source>
        <translation>&amp;Система доставки:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Print...</source>
        <translation>&amp;Печать...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Export...</source>
        <translation>&amp;Экспорт...</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>PDF document</source>
        <translation>Документ PDF</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>HTML document</source>
        <translation>Документ HTML</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The report was not written to &quot;%1&quot;:
%2</source>
        <translation>Отчёт не записан в «%1»:
%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Report written to %1</source>
        <translation>Отчёт записан в %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The document holds no services of any delivery system to report.</source>
        <translation>В документе нет служб ни одной системы доставки для отчёта.</translation>
    </message>
</context>
<context>
    <name>tavrenol::RestoreBackupDialog</name>
    <message>
        <location filename="../RestoreBackupDialog.cpp" line="+20"/>
        <source>Restore Backup</source>
        <translation>Восстановить резервную копию</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copies of %1 kept before saves replaced it, newest first:</source>
        <translation>Копии %1, сохранённые перед тем, как сохранение заменило файл, сначала новые:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Kept</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Records</source>
        <translation>Записи</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>does not read with this template: %1</source>
        <translation>не читается с этим шаблоном: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Restore</source>
        <translation>&amp;Восстановить</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Compare</source>
        <translation>&amp;Сравнить</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Open Beside</source>
        <translation>&amp;Открыть рядом</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>The document has no file yet, so no backup of it has been kept.</source>
        <translation>У документа ещё нет файла, поэтому резервных копий нет.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No backup of %1 has been kept yet: a copy is kept the first time a save replaces the file in a session.</source>
        <translation>Резервных копий %1 ещё нет: копия сохраняется, когда сохранение впервые за сеанс заменяет файл.</translation>
    </message>
</context>
<context>
    <name>tavrenol::StatisticsPanel</name>
    <message>
        <location filename="../PlanDialogs.cpp" line="+24"/>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Transponders</source>
        <translation>Транспондеры</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Services</source>
        <translation>Службы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TV</source>
        <translation>ТВ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Radio</source>
        <translation>Радио</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data</source>
        <translation>Данные</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other</source>
        <translation>Другие</translation>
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
        <translation>Открытые</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scrambled</source>
        <translation>Кодированные</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numbered</source>
        <translation>С номером</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unnumbered</source>
        <translation>Без номера</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Favourites</source>
        <translation>Избранные</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parental locks</source>
        <translation>Родительские замки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skipped</source>
        <translation>Пропускаемые</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numbers used twice</source>
        <translation>Повторяющиеся номера</translation>
    </message>
</context>
<context>
    <name>tavrenol::WindowSafetyNets</name>
    <message>
        <location filename="../WindowSafetyNets.cpp" line="+35"/>
        <source>Restore &amp;Backup...</source>
        <translation>Восстановить &amp;резервную копию...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Print and Export &amp;Report...</source>
        <translation>Печать и экспорт &amp;отчёта...</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Unsaved changes cannot be kept for recovery after a crash:
%1</source>
        <translation>Несохранённые изменения нельзя сохранить для восстановления после сбоя:
%1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>a new document</source>
        <translation>новый документ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The editor ended without saving the changes to %1 (last kept %2).

Recover them, discard them, or compare them with the file first?</source>
        <translation>Редактор завершился, не сохранив изменения %1 (последняя копия %2).

Восстановить их, отбросить или сначала сравнить с файлом?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Recover</source>
        <translation>&amp;Восстановить</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Discard</source>
        <translation>&amp;Отбросить</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Compare</source>
        <translation>&amp;Сравнить</translation>
    </message>
</context>
</TS>
