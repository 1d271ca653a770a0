<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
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
        <translation>5 МГц</translation>
    </message>
    <message>
        <source>6 MHz</source>
        <translation>6 МГц</translation>
    </message>
    <message>
        <source>7 MHz</source>
        <translation>7 МГц</translation>
    </message>
    <message>
        <source>8 MHz</source>
        <translation>8 МГц</translation>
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
        <translation>AVC HD ТВ</translation>
    </message>
    <message>
        <source>AVC SD TV</source>
        <translation>AVC SD ТВ</translation>
    </message>
    <message>
        <source>Antenna Power</source>
        <translation>Питание антенны</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID аудио</translation>
    </message>
    <message>
        <source>Audio Type</source>
        <translation>Тип аудио</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Полоса</translation>
    </message>
    <message>
        <source>C-Band</source>
        <translation>C-диапазон</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Кабель</translation>
    </message>
    <message>
        <source>Centre Frequency</source>
        <translation>Центральная частота</translation>
    </message>
    <message>
        <source>Centre Frequency(K)</source>
        <translation>Центральная частота(K)</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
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
        <translation>Созвездие</translation>
    </message>
    <message>
        <source>Country Code</source>
        <translation>Код страны</translation>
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
        <translation>Данные</translation>
    </message>
    <message>
        <source>DeliveryRow ID</source>
        <translation>ID DeliveryRow</translation>
    </message>
    <message>
        <source>DiSEqC Mode</source>
        <translation>Режим DiSEqC</translation>
    </message>
    <message>
        <source>DiSEqC Port</source>
        <translation>Порт DiSEqC</translation>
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
        <translation>Восемь девятых</translation>
    </message>
    <message>
        <source>FEC</source>
        <translation>FEC</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Five sixths</source>
        <translation>Пять шестых</translation>
    </message>
    <message>
        <source>Four fifths</source>
        <translation>Четыре пятых</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Частота</translation>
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
        <translation>HEVC ТВ</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Горизонтальная</translation>
    </message>
    <message>
        <source>Input Stream ID</source>
        <translation>ID входного потока</translation>
    </message>
    <message>
        <source>LNB High LO(K)</source>
        <translation>LNB верхний гетеродин(K)</translation>
    </message>
    <message>
        <source>LNB Low LO(K)</source>
        <translation>LNB нижний гетеродин(K)</translation>
    </message>
    <message>
        <source>LNB Power</source>
        <translation>Питание LNB</translation>
    </message>
    <message>
        <source>LNB Switch(K)</source>
        <translation>Переключение LNB(K)</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>Тип LNB</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Левая круговая</translation>
    </message>
    <message>
        <source>Logical Channel</source>
        <translation>Логический канал</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Долгота</translation>
    </message>
    <message>
        <source>M520 Channel Database</source>
        <translation>База каналов M520</translation>
    </message>
    <message>
        <source>MPEG audio</source>
        <translation>Аудио MPEG</translation>
    </message>
    <message>
        <source>MPEG video</source>
        <translation>Видео MPEG</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Модуляция</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Мотор</translation>
    </message>
    <message>
        <source>Motor Position</source>
        <translation>Позиция мотора</translation>
    </message>
    <message>
        <source>MultiplexRow ID</source>
        <translation>ID MultiplexRow</translation>
    </message>
    <message>
        <source>NVOD reference</source>
        <translation>NVOD (опорный)</translation>
    </message>
    <message>
        <source>NVOD time-shifted</source>
        <translation>NVOD (со сдвигом)</translation>
    </message>
    <message>
        <source>Network ID</source>
        <translation>ID сети</translation>
    </message>
    <message>
        <source>Network Name</source>
        <translation>Имя сети</translation>
    </message>
    <message>
        <source>Networks</source>
        <translation>Сети</translation>
    </message>
    <message>
        <source>Nine tenths</source>
        <translation>Девять десятых</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>One half</source>
        <translation>Одна вторая</translation>
    </message>
    <message>
        <source>Original Network ID</source>
        <translation>ID исходной сети</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PID PCR</translation>
    </message>
    <message>
        <source>PLP ID</source>
        <translation>ID PLP</translation>
    </message>
    <message>
        <source>PLS Code</source>
        <translation>Код PLS</translation>
    </message>
    <message>
        <source>PLS Mode</source>
        <translation>Режим PLS</translation>
    </message>
    <message>
        <source>Parental Lock</source>
        <translation>Родительский замок</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Пилот-сигнал</translation>
    </message>
    <message>
        <source>Polarization</source>
        <translation>Поляризация</translation>
    </message>
    <message>
        <source>ProgramRow ID</source>
        <translation>ID ProgramRow</translation>
    </message>
    <message>
        <source>Provider Name</source>
        <translation>Провайдер</translation>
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
        <translation>Радио</translation>
    </message>
    <message>
        <source>Region Name</source>
        <translation>Имя региона</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>Регионы</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Правая круговая</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>Root</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Спутник</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Имя спутника</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Спутники</translation>
    </message>
    <message>
        <source>Scan Flags</source>
        <translation>Флаги сканирования</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Закодирован</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>ID сервиса</translation>
    </message>
    <message>
        <source>Service Name</source>
        <translation>Имя сервиса</translation>
    </message>
    <message>
        <source>Service Type</source>
        <translation>Тип сервиса</translation>
    </message>
    <message>
        <source>Seven eighths</source>
        <translation>Семь восьмых</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Одиночный</translation>
    </message>
    <message>
        <source>Six sevenths</source>
        <translation>Шесть седьмых</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропускать</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Символьная скорость</translation>
    </message>
    <message>
        <source>Symbol Rate(K)</source>
        <translation>Символьная скорость(K)</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>T2-MI PID</source>
        <translation>PID T2-MI</translation>
    </message>
    <message>
        <source>T2-MI PLP ID</source>
        <translation>ID PLP T2-MI</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>ТВ</translation>
    </message>
    <message>
        <source>Teletext</source>
        <translation>Телетекст</translation>
    </message>
    <message>
        <source>Teletext PID</source>
        <translation>PID телетекста</translation>
    </message>
    <message>
        <source>Terrestrial</source>
        <translation>Эфирное</translation>
    </message>
    <message>
        <source>Three fifths</source>
        <translation>Три пятых</translation>
    </message>
    <message>
        <source>Three quarters</source>
        <translation>Три четверти</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Тон 22 кГц</translation>
    </message>
    <message>
        <source>Tone Burst</source>
        <translation>Тон-бёрст</translation>
    </message>
    <message>
        <source>Transport Stream ID</source>
        <translation>ID транспортного потока</translation>
    </message>
    <message>
        <source>Two thirds</source>
        <translation>Две третьих</translation>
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
        <translation>Универсальный</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Вертикальная</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID видео</translation>
    </message>
    <message>
        <source>Video Type</source>
        <translation>Тип видео</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
</context>
</TS>
