<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <translation>AVC 高清电视</translation>
    </message>
    <message>
        <source>AVC SD TV</source>
        <translation>AVC 标清电视</translation>
    </message>
    <message>
        <source>Antenna Power</source>
        <translation>天线供电</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>音频 PID</translation>
    </message>
    <message>
        <source>Audio Type</source>
        <translation>音频类型</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>带宽</translation>
    </message>
    <message>
        <source>C-Band</source>
        <translation>C 波段</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>有线</translation>
    </message>
    <message>
        <source>Centre Frequency</source>
        <translation>中心频率</translation>
    </message>
    <message>
        <source>Centre Frequency(K)</source>
        <translation>中心频率(K)</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>频道</translation>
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
        <translation>星座图</translation>
    </message>
    <message>
        <source>Country Code</source>
        <translation>国家代码</translation>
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
        <translation>数据</translation>
    </message>
    <message>
        <source>DeliveryRow ID</source>
        <translation>DeliveryRow ID</translation>
    </message>
    <message>
        <source>DiSEqC Mode</source>
        <translation>DiSEqC 模式</translation>
    </message>
    <message>
        <source>DiSEqC Port</source>
        <translation>DiSEqC 端口</translation>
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
        <translation>九分之八</translation>
    </message>
    <message>
        <source>FEC</source>
        <translation>FEC</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Five sixths</source>
        <translation>六分之五</translation>
    </message>
    <message>
        <source>Four fifths</source>
        <translation>五分之四</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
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
        <translation>HEVC 电视</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Input Stream ID</source>
        <translation>输入流 ID</translation>
    </message>
    <message>
        <source>LNB High LO(K)</source>
        <translation>LNB 高本振(K)</translation>
    </message>
    <message>
        <source>LNB Low LO(K)</source>
        <translation>LNB 低本振(K)</translation>
    </message>
    <message>
        <source>LNB Power</source>
        <translation>LNB 供电</translation>
    </message>
    <message>
        <source>LNB Switch(K)</source>
        <translation>LNB 切换(K)</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>LNB 类型</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左旋</translation>
    </message>
    <message>
        <source>Logical Channel</source>
        <translation>逻辑频道</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>经度</translation>
    </message>
    <message>
        <source>M520 Channel Database</source>
        <translation>M520 频道数据库</translation>
    </message>
    <message>
        <source>MPEG audio</source>
        <translation>MPEG 音频</translation>
    </message>
    <message>
        <source>MPEG video</source>
        <translation>MPEG 视频</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>调制方式</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>马达</translation>
    </message>
    <message>
        <source>Motor Position</source>
        <translation>马达位置</translation>
    </message>
    <message>
        <source>MultiplexRow ID</source>
        <translation>MultiplexRow ID</translation>
    </message>
    <message>
        <source>NVOD reference</source>
        <translation>NVOD 参考</translation>
    </message>
    <message>
        <source>NVOD time-shifted</source>
        <translation>NVOD 时移</translation>
    </message>
    <message>
        <source>Network ID</source>
        <translation>网络 ID</translation>
    </message>
    <message>
        <source>Network Name</source>
        <translation>网络名称</translation>
    </message>
    <message>
        <source>Networks</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Nine tenths</source>
        <translation>十分之九</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>One half</source>
        <translation>二分之一</translation>
    </message>
    <message>
        <source>Original Network ID</source>
        <translation>原始网络 ID</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PCR PID</translation>
    </message>
    <message>
        <source>PLP ID</source>
        <translation>PLP ID</translation>
    </message>
    <message>
        <source>PLS Code</source>
        <translation>PLS 码</translation>
    </message>
    <message>
        <source>PLS Mode</source>
        <translation>PLS 模式</translation>
    </message>
    <message>
        <source>Parental Lock</source>
        <translation>家长锁</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>导频</translation>
    </message>
    <message>
        <source>Polarization</source>
        <translation>极化方式</translation>
    </message>
    <message>
        <source>ProgramRow ID</source>
        <translation>ProgramRow ID</translation>
    </message>
    <message>
        <source>Provider Name</source>
        <translation>提供商名称</translation>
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
        <translation>广播</translation>
    </message>
    <message>
        <source>Region Name</source>
        <translation>地区名称</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>地区</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右旋</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>Root</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>卫星</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>卫星名称</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>卫星列表</translation>
    </message>
    <message>
        <source>Scan Flags</source>
        <translation>扫描标志</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>加密</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>节目 ID</translation>
    </message>
    <message>
        <source>Service Name</source>
        <translation>节目名称</translation>
    </message>
    <message>
        <source>Service Type</source>
        <translation>节目类型</translation>
    </message>
    <message>
        <source>Seven eighths</source>
        <translation>八分之七</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>单本振</translation>
    </message>
    <message>
        <source>Six sevenths</source>
        <translation>七分之六</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>符号率</translation>
    </message>
    <message>
        <source>Symbol Rate(K)</source>
        <translation>符号率(K)</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>T2-MI PID</source>
        <translation>T2-MI PID</translation>
    </message>
    <message>
        <source>T2-MI PLP ID</source>
        <translation>T2-MI PLP ID</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>电视</translation>
    </message>
    <message>
        <source>Teletext</source>
        <translation>图文电视</translation>
    </message>
    <message>
        <source>Teletext PID</source>
        <translation>图文电视 PID</translation>
    </message>
    <message>
        <source>Terrestrial</source>
        <translation>地面</translation>
    </message>
    <message>
        <source>Three fifths</source>
        <translation>五分之三</translation>
    </message>
    <message>
        <source>Three quarters</source>
        <translation>四分之三</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>22 kHz 音调</translation>
    </message>
    <message>
        <source>Tone Burst</source>
        <translation>音调突发</translation>
    </message>
    <message>
        <source>Transport Stream ID</source>
        <translation>传输流 ID</translation>
    </message>
    <message>
        <source>Two thirds</source>
        <translation>三分之二</translation>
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
        <translation>通用</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>视频 PID</translation>
    </message>
    <message>
        <source>Video Type</source>
        <translation>视频类型</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
</context>
</TS>
