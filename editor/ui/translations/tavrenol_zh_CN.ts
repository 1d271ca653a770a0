<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Backups</name>
    <message>
        <location filename="../../session/Backups.cpp" line="+29"/>
        <source>the old file could not be kept as a backup (%1)</source>
        <translation>无法将旧文件保留为备份（%1）</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>&quot;%1&quot; is no file the editor opens.</source>
        <translation>“%1”不是编辑器可打开的文件。</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The backup &quot;%1&quot; could not be read.
%2</source>
        <translation>无法读取备份“%1”。
%2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Restore Backup</source>
        <translation>恢复备份</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Restored the backup of %1</source>
        <translation>已恢复 %1 的备份</translation>
    </message>
</context>
<context>
    <name>Bridge</name>
    <message>
        <location filename="../../bridge/ImageBridge.cpp" line="+133"/>
        <source>the library does not start with the template&apos;s limits: tables %1, views %2, storages %3</source>
        <translation>库的启动参数与模板的上限不符：表 %1，视图 %2，存储区 %3</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the template lets the library hold %1 tables; this is table %2</source>
        <translation>模板允许库容纳 %1 个表；这是第 %2 个表</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the library refuses it with status %1</source>
        <translation>库拒绝了它，状态码 %1</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>the library refuses the block with status %1</source>
        <translation>库拒绝了该块，状态码 %1</translation>
    </message>
    <message>
        <location line="+180"/>
        <source>the image holds no records</source>
        <translation>映像中没有记录</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>none of the image&apos;s %1 records belongs to a root table of the template</source>
        <translation>映像的 %1 条记录均不属于模板的根表</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Imported Tables:</source>
        <translation>已导入的表：</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Saved Tables:</source>
        <translation>已保存的表：</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>the image is larger than the template&apos;s largest image size (%1 bytes)</source>
        <translation>映像大于模板允许的最大映像大小（%1 字节）</translation>
    </message>
    <message>
        <location filename="../../bridge/ImageProbe.cpp" line="+40"/>
        <source>the file does not begin with &quot;DAOL&quot;: it is not a database image</source>
        <translation>文件不以 &quot;DAOL&quot; 开头：它不是数据库映像</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the file shrank while it was read</source>
        <translation>读取时文件变小了</translation>
    </message>
    <message>
        <location line="+152"/>
        <source>the file is empty</source>
        <translation>文件为空</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file ends at byte %1; the header needs %2</source>
        <translation>文件在第 %1 字节处结束；文件头需要 %2 字节</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 holds %2 bytes, fewer than a table&apos;s head (%3)</source>
        <translation>%1 只有 %2 字节，少于表头所需的 %3 字节</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 lists %2 sections, more than the %3 a table has</source>
        <translation>%1 列出了 %2 个段，多于表所具有的 %3 个</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the image&apos;s table %1 holds up to %2 records, the template&apos;s up to %3</source>
        <translation>映像的表 %1 最多容纳 %2 条记录，模板的最多 %3 条</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>section %1 of %2 runs past the block&apos;s end (to byte %3 of %4)</source>
        <translation>%2 的段 %1 超出了块的末尾（到第 %3 字节，共 %4 字节）</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the image&apos;s records of %1 are %2 bytes long, the template&apos;s are %3</source>
        <translation>映像中 %1 的记录长 %2 字节，模板的为 %3 字节</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>the header&apos;s version tag is %1, the library&apos;s is &quot;KV02&quot;</source>
        <translation>文件头的版本标记为 %1，库的为 &quot;KV02&quot;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the image&apos;s storage is %1, the template&apos;s is %2</source>
        <translation>映像的存储区为 %1，模板的为 %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the image is compressed, the template&apos;s is not</source>
        <translation>映像已压缩，模板的未压缩</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the image is not compressed, the template&apos;s is</source>
        <translation>映像未压缩，模板的已压缩</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the header&apos;s compress flag is %1, the template&apos;s is %2</source>
        <translation>文件头的压缩标志为 %1，模板的为 %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the header&apos;s stamp is %1, the template&apos;s is %2</source>
        <translation>文件头的戳记为 %1，模板的为 %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>the header fails its CRC check</source>
        <translation>文件头 CRC 校验失败</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the image&apos;s item table is empty</source>
        <translation>映像的条目表为空</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the image&apos;s item table names only %1</source>
        <translation>映像的条目表只列出了 %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>block %1 (%2)</source>
        <translation>块 %1（%2）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the item table places %1 impossibly: %2 bytes at byte %3</source>
        <translation>条目表给出的 %1 位置不可能：%2 字节，位于第 %3 字节</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file ends at byte %1; the item table needs %2</source>
        <translation>文件在第 %1 字节处结束；条目表需要 %2 字节</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the item table gives %1 %2 stored bytes for %3 bytes of contents</source>
        <translation>条目表为 %1 给出了 %2 个存储字节，对应 %3 字节的内容</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 fails its CRC check</source>
        <translation>%1 的 CRC 校验失败</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 claims %2 bytes of contents, more than any table holds</source>
        <translation>%1 声称有 %2 字节的内容，超过任何表的容量</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 does not decompress</source>
        <translation>%1 无法解压</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 decompresses to %2 bytes, its item says %3</source>
        <translation>%1 解压后为 %2 字节，其条目记载为 %3 字节</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 does not begin with &quot;DAOL&quot;</source>
        <translation>%1 不以 &quot;DAOL&quot; 开头</translation>
    </message>
</context>
<context>
    <name>Channels</name>
    <message>
        <location filename="../../session/ChannelPlanList.cpp" line="+75"/>
        <source>Favourite</source>
        <translation>收藏</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Parental Lock</source>
        <translation>家长锁</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Channel</source>
        <translation>频道</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Transponder</source>
        <translation>转发器</translation>
    </message>
    <message>
        <location line="+159"/>
        <source>Set %1</source>
        <translation>设置%1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Clear %1</source>
        <translation>清除%1</translation>
    </message>
    <message>
        <location filename="../ChannelListModel.cpp" line="+180"/>
        <source>Renumber Channels</source>
        <translation>重新编号频道</translation>
    </message>
    <message>
        <location filename="../ChannelPlanPane.cpp" line="+78"/>
        <source>Moving these rows renumbers %1 channels:</source>
        <translation>移动这些行会重新编号 %1 个频道：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Renumber them?</source>
        <translation>要重新编号吗？</translation>
    </message>
</context>
<context>
    <name>Exchange</name>
    <message>
        <location filename="../../exchange/IniSatelliteList.cpp" line="+288"/>
        <source>position &quot;%1&quot;</source>
        <translation>位置 &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+3"/>
        <location line="+3"/>
        <source>position %1</source>
        <translation>位置 %1</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>system %1</source>
        <translation>系统 %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>modulation %1</source>
        <translation>调制 %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>; %1 value not held: </source>
        <translation>；%1 个值无法容纳：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>; %1 values not held: </source>
        <translation>；%1 个值无法容纳：</translation>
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
        <translation>流 ID %1</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>More than %1 entries, twice what the template holds.</source>
        <translation>超过 %1 个条目，是模板容量的两倍。</translation>
    </message>
    <message>
        <location line="+48"/>
        <location filename="../../exchange/XmlSatelliteList.cpp" line="+131"/>
        <location filename="../../exchange/workbook/WorkbookImport.cpp" line="+209"/>
        <source>Imported Tables: </source>
        <translation>已导入的表：</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The file is too large: larger than %1 MiB.</source>
        <translation>文件太大：超过 %1 MiB。</translation>
    </message>
    <message>
        <location filename="../../exchange/IniSatelliteList.h" line="+21"/>
        <source>Found not valid satellite information</source>
        <translation>发现无效的卫星信息</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to insert satellite information!</source>
        <translation>插入卫星信息失败！</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Found not valid transponder information!</source>
        <translation>发现无效的转发器信息！</translation>
    </message>
    <message>
        <location filename="../../exchange/XmlSatelliteList.cpp" line="+156"/>
        <source>Satellite:%1 &quot;%2&quot; must be %3</source>
        <translation>卫星：%1 的 &quot;%2&quot; 必须为 %3</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&quot;%1&quot; has room for %2 records: the first %3 of the list were read, the other %4 left out.</source>
        <translation>&quot;%1&quot; 可容纳 %2 条记录：已读取列表中的前 %3 条，其余 %4 条被略去。</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>%1
line %2: %3</source>
        <translation>%1
第 %2 行：%3</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>larger than %1 MiB</source>
        <translation>大于 %1 MiB</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file could not be read</source>
        <translation>无法读取该文件</translation>
    </message>
    <message>
        <location filename="../../exchange/XmlSatelliteList.h" line="+25"/>
        <source>Failed to open the xml data file!</source>
        <translation>打开 XML 数据文件失败！</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to read the xml data file!</source>
        <translation>读取 XML 数据文件失败！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid the XML file!</source>
        <translation>无效的 XML 文件！</translation>
    </message>
    <message>
        <location filename="../../exchange/workbook/Workbook.h" line="+17"/>
        <source>Invalid excel file</source>
        <translation>无效的 Excel 文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid parameter!</source>
        <translation>参数无效！</translation>
    </message>
    <message>
        <location filename="../../exchange/workbook/WorkbookExport.cpp" line="+249"/>
        <source>Failed to write the workbook &quot;%1&quot;
%2</source>
        <translation>写入工作簿 &quot;%1&quot; 失败
%2</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>1 record repeats the record before it in every exported column and will read back merged into it.</source>
        <translation>1 条记录在每个导出列中都与前一条记录相同，读回时将与其合并。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 records repeat the record before them in every exported column and will read back merged into it.</source>
        <translation>%1 条记录在每个导出列中都与前一条记录相同，读回时将与其合并。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>1 record has no exported value and will not read back.</source>
        <translation>1 条记录没有任何导出值，将无法读回。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 records have no exported value and will not read back.</source>
        <translation>%1 条记录没有任何导出值，将无法读回。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>the field &quot;%1&quot; has no valid column</source>
        <translation>字段 &quot;%1&quot; 没有有效的列</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the template has no root table for the worksheet &quot;%1&quot;</source>
        <translation>模板中没有对应工作表 &quot;%1&quot; 的根表</translation>
    </message>
    <message>
        <location filename="../../exchange/workbook/WorkbookImport.cpp" line="-131"/>
        <source>Row:%1 &quot;%2&quot; must be %3</source>
        <translation>第 %1 行：&quot;%2&quot; 必须为 %3</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Failed to open the workbook &quot;%1&quot;
%2</source>
        <translation>打开工作簿 &quot;%1&quot; 失败
%2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The workbook &quot;%1&quot; has no worksheet named &quot;%2&quot;</source>
        <translation>工作簿 &quot;%1&quot; 中没有名为 &quot;%2&quot; 的工作表</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Failed to read the workbook &quot;%1&quot;
%2</source>
        <translation>读取工作簿 &quot;%1&quot; 失败
%2</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/BroadcastExport.cpp" line="+229"/>
        <source>Nothing to export: no transponders.</source>
        <translation>没有可导出的内容：没有转发器。</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+16"/>
        <source>transponders without services</source>
        <translation>无服务的转发器</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>channel numbers given twice</source>
        <translation>重复的频道号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>names with &quot;,&quot; or &quot;;&quot;</source>
        <translation>含 &quot;,&quot; 或 &quot;;&quot; 的名称</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>names with &quot;]&quot;</source>
        <translation>含 &quot;]&quot; 的名称</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+130"/>
        <location line="+23"/>
        <source>%1 %2 has no choice in %3</source>
        <translation>%1 %2 在 %3 中没有对应的选项</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>%1 %2 is outside %3&apos;s range %4</source>
        <translation>%1 %2 超出 %3 的范围 %4</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>no frequency field</source>
        <translation>没有频率字段</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>frequency %1 is outside %2&apos;s range %3</source>
        <translation>频率 %1 超出 %2 的范围 %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>frequency %1 is outside %2&apos;s range</source>
        <translation>频率 %1 超出 %2 的范围</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>No template is loaded.</source>
        <translation>未加载模板。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: nothing imported. The template lacks the roles this import needs: %2</source>
        <translation>%1：未导入任何内容。模板缺少此次导入所需的角色：%2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>repeats line %1</source>
        <translation>重复第 %1 行</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its transponder was left out: %1</source>
        <translation>其转发器已略去：%1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Imported from %1: %2, %3 (%4), %5 (%6)</source>
        <comment>import summary: the file, then the counts</comment>
        <translation>从 %1 导入：%2，%3（%4），%5（%6）</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln delivery record(s)</source>
        <translation>
            <numerusform>%Ln 条传输系统记录</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln transponder(s)</source>
        <translation>
            <numerusform>%Ln 个转发器</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln found</source>
        <comment>transponders already there</comment>
        <translation>
            <numerusform>找到 %Ln 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln service(s)</source>
        <translation>
            <numerusform>%Ln 个节目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln updated</source>
        <comment>services already there</comment>
        <translation>
            <numerusform>更新 %Ln 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>; %Ln entr(y|ies) repeat(s|) an earlier one</source>
        <translation>
            <numerusform>；%Ln 个条目重复了之前的条目</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>no table</source>
        <translation>无表</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>a %1 chain</source>
        <translation>%1 链</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>a service table under %1</source>
        <translation>%1 之下的节目表</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>no room: %1 holds %2 records</source>
        <translation>没有空间：%1 最多容纳 %2 条记录</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>no orbital position: the list names no satellite</source>
        <translation>没有轨道位置：列表未指明卫星</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>longitude</source>
        <translation>经度</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1 &quot;%2&quot; named &quot;%3&quot;: another record has its name</source>
        <translation>%1“%2”命名为“%3”：另一条记录已使用该名称</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the delivery record could not be made</source>
        <translation>无法创建传输系统记录</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>polarization</source>
        <translation>极化</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>symbol rate</source>
        <translation>符号率</translation>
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
        <translation>系统</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/BroadcastFields.cpp" line="+1"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+3"/>
        <source>modulation</source>
        <translation>调制</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+14"/>
        <source>stream id</source>
        <translation>流 ID</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+3"/>
        <source>PLS mode</source>
        <translation>PLS 模式</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>PLS code</source>
        <translation>PLS 码</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/BroadcastFields.cpp" line="-63"/>
        <source>services</source>
        <translation>服务</translation>
    </message>
    <message>
        <location line="+60"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="-17"/>
        <source>pilot</source>
        <translation>导频</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+3"/>
        <source>roll-off</source>
        <translation>滚降系数</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+4"/>
        <source>inversion</source>
        <translation>频谱反转</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+13"/>
        <source>bandwidth</source>
        <translation>带宽</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+3"/>
        <source>transmission mode</source>
        <translation>传输模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+4"/>
        <source>guard interval</source>
        <translation>保护间隔</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+4"/>
        <source>hierarchy</source>
        <translation>分层</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+4"/>
        <source>PLP id</source>
        <translation>PLP ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>provider</source>
        <translation>提供商</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>audio languages</source>
        <translation>音频语言</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>audio PIDs past the first</source>
        <translation>第一个之后的音频 PID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CA ids (kept as scrambled)</source>
        <translation>CA 标识（仅保留为加扰标志）</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>%1 (%2 record)</source>
        <translation>%1（%2 条记录）</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 (%2 records)</source>
        <translation>%1（%2 条记录）</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+19"/>
        <source>delivery system %1 has no place in this template</source>
        <translation>传输系统 %1 在此模板中没有位置</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>the transponder could not be made</source>
        <translation>无法创建转发器</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+99"/>
        <source>value left out: %1</source>
        <translation>已略去值：%1</translation>
    </message>
    <message>
        <location line="-80"/>
        <source>no service id</source>
        <translation>没有节目 ID</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>repeats the service of line %1</source>
        <translation>重复第 %1 行的服务</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>service id</source>
        <translation>节目 ID</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>service type</source>
        <translation>节目类型</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>video PID</source>
        <translation>视频 PID</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/BroadcastFields.cpp" line="-71"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+2"/>
        <source>video type</source>
        <translation>视频类型</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+7"/>
        <source>audio PID</source>
        <translation>音频 PID</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/BroadcastFields.cpp" line="+1"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+1"/>
        <source>audio type</source>
        <translation>音频类型</translation>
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
        <translation>图文电视 PID</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+2"/>
        <source>scrambled</source>
        <translation>加扰</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+3"/>
        <source>channel number</source>
        <translation>频道号</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/BroadcastImport.cpp" line="+13"/>
        <source>the service could not be made</source>
        <translation>无法创建节目</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/BroadcastList.cpp" line="+220"/>
        <source>the file is larger than any channel list (%1 MiB at most)</source>
        <translation>文件大于任何频道列表（最多 %1 MiB）</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+4"/>
        <source>binary data, not a scan table or channel list</source>
        <translation>二进制数据，不是扫描表或频道列表</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>not a scan table or channel list (DVBv5, channel, zap or VDR)</source>
        <translation>不是扫描表或频道列表（DVBv5、channel、zap 或 VDR）</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: no transponder or service could be read</source>
        <translation>%1：未能读取任何转发器或节目</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1: cannot be read, or larger than any channel list (%2 MiB at most)</source>
        <translation>%1：无法读取，或大于任何频道列表（最多 %2 MiB）</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/LibDvbFiles.cpp" line="+246"/>
        <source>characters a scan table line cannot hold</source>
        <translation>扫描表的行无法容纳的字符</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unknown delivery system &quot;%1&quot;</source>
        <translation>未知的传输系统 &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 values, more than a scan table line has</source>
        <translation>%1 个值，多于扫描表一行所含的值</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+58"/>
        <source>value &quot;%1...&quot; too long</source>
        <translation>值 &quot;%1...&quot; 过长</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>a value outside any [section]</source>
        <translation>值不在任何 [节] 之内</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+4"/>
        <source>not a KEY = value line</source>
        <translation>不是 KEY = 值 形式的行</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>characters %1 cannot hold</source>
        <translation>%1 无法容纳的字符</translation>
    </message>
    <message>
        <location line="-150"/>
        <source>value of %1 too long</source>
        <translation>%1 的值过长</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+124"/>
        <location line="+2"/>
        <source>%1 takes a number, not &quot;%2&quot;</source>
        <translation>%1 需要数字，而不是&quot;%2&quot;</translation>
    </message>
    <message>
        <location line="-121"/>
        <source>%1 takes numbers, not &quot;%2&quot;</source>
        <translation>%1 需要数字列表，而不是&quot;%2&quot;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>more than %1 numbers for %2</source>
        <translation>%2 的数字超过 %1 个</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&quot;%1&quot; is not a value %2 takes</source>
        <translation>&quot;%1&quot;不是 %2 可取的值</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>%1: more than %2 entries, twice what the template holds</source>
        <translation>%1：条目超过 %2 个，是模板容量的两倍</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>unknown key %1</source>
        <translation>未知的键 %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>more than %1 settings in one entry</source>
        <translation>一个条目中的设置超过 %1 项</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 fields where a zap line has 6, 7, 8, 9 or 13</source>
        <translation>%1 个字段，而 zap 行应有 6、7、8、9 或 13 个</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 fields where this list has %2</source>
        <translation>%1 个字段，而此列表为 %2 个</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>characters a zap line cannot hold</source>
        <translation>zap 行无法容纳的字符</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>field %1 takes a number, not &quot;%2&quot;</source>
        <translation>第 %1 个字段需要数字，而不是&quot;%2&quot;</translation>
    </message>
    <message>
        <location line="+217"/>
        <source>no delivery system</source>
        <translation>没有传输系统</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>no frequency</source>
        <translation>没有频率</translation>
    </message>
    <message>
        <location line="+202"/>
        <source>The DVB library writes DVBv5, scan table and zap files only.</source>
        <translation>DVB 库只能写入 DVBv5、扫描表和 zap 文件。</translation>
    </message>
    <message>
        <location line="+65"/>
        <location line="+27"/>
        <source>The DVB library could not write the list.</source>
        <translation>DVB 库无法写入该列表。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The DVB library could not write the list: %1</source>
        <translation>DVB 库无法写入该列表：%1</translation>
    </message>
    <message>
        <location line="-88"/>
        <source>Out of memory.</source>
        <translation>内存不足。</translation>
    </message>
    <message>
        <location line="-424"/>
        <source>polarization &quot;%1&quot; is not H, V, L or R</source>
        <translation>极化 &quot;%1&quot; 不是 H、V、L 或 R</translation>
    </message>
    <message>
        <location line="+524"/>
        <source>%1: not a format the DVB library reads</source>
        <translation>%1：不是 DVB 库能读取的格式</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: no zap line could be read</source>
        <translation>%1：未能读取任何 zap 行</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1: no room to hand the file to the DVB library</source>
        <translation>%1：没有空间将文件交给 DVB 库</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: the DVB library cannot read it</source>
        <translation>%1：DVB 库无法读取它</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: the DVB library cannot read it (%2)</source>
        <translation>%1：DVB 库无法读取它（%2）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>refused by the DVB library</source>
        <translation>被 DVB 库拒绝</translation>
    </message>
    <message>
        <location filename="../../exchange/workbook/WorkbookReader.cpp" line="+126"/>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the file is neither an .xlsx nor an .xls workbook</source>
        <translation>该文件既不是 .xlsx 也不是 .xls 工作簿</translation>
    </message>
    <message>
        <location filename="../../exchange/workbook/WorkbookWriter.cpp" line="+149"/>
        <source>the name is not a file name</source>
        <translation>该名称不是文件名</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the worksheet &quot;%1&quot; cannot be added: %2</source>
        <translation>无法添加工作表 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+248"/>
        <source>no workbook</source>
        <translation>没有工作簿</translation>
    </message>
    <message>
        <location line="-246"/>
        <source>a name has 1 to 31 characters</source>
        <translation>名称须为 1 到 31 个字符</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a name has none of []:*?/\</source>
        <translation>名称不能包含 []:*?/\ 中的任何字符</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a name neither starts nor ends with &apos;</source>
        <translation>名称不能以 &apos; 开头或结尾</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the workbook has a worksheet of that name</source>
        <translation>工作簿中已有同名工作表</translation>
    </message>
    <message>
        <location line="+61"/>
        <location filename="../../exchange/workbook/XlsReader.cpp" line="+250"/>
        <location filename="../../exchange/workbook/XlsxReader.cpp" line="+295"/>
        <source>no such worksheet</source>
        <translation>没有该工作表</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>more rows than a worksheet holds</source>
        <translation>行数超过工作表的容量</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the rows of a worksheet must come in order</source>
        <translation>工作表的行必须按顺序排列</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>column %1 lies outside a worksheet</source>
        <translation>第 %1 列超出工作表范围</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a text is longer than the 32,767 characters a cell holds</source>
        <translation>文本长度超过单元格可容纳的 32,767 个字符</translation>
    </message>
    <message>
        <location filename="../../exchange/workbook/XlsReader.cpp" line="-219"/>
        <source>the file cannot be opened</source>
        <translation>无法打开该文件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is damaged (crafted)</source>
        <translation>文件已损坏（疑为刻意构造）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is protected by a password</source>
        <translation>文件受密码保护</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is damaged or not a workbook (error %1)</source>
        <translation>文件已损坏或不是工作簿（错误 %1）</translation>
    </message>
    <message>
        <location line="+150"/>
        <source>reading it takes too long</source>
        <translation>读取耗时过长</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it is too large</source>
        <translation>文件过大</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>it is damaged (its reader stopped)</source>
        <translation>文件已损坏（其读取程序已停止）</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+12"/>
        <source>worksheet &quot;%1&quot; cannot be read</source>
        <translation>无法读取工作表 &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>it is damaged (its reader sent no usable answer)</source>
        <translation>文件已损坏（其读取程序未返回可用的应答）</translation>
    </message>
    <message>
        <location filename="../../exchange/workbook/XlsxReader.cpp" line="-54"/>
        <source>its workbook part is not well-formed</source>
        <translation>其工作簿部件格式不正确</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>its workbook relationships are not well-formed</source>
        <translation>其工作簿关系格式不正确</translation>
    </message>
    <message>
        <location line="+242"/>
        <source>its shared strings are damaged or too many</source>
        <translation>其共享字符串已损坏或数量过多</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>it has no part &quot;%1&quot;</source>
        <translation>缺少部件 &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>its part &quot;%1&quot; cannot be read</source>
        <translation>无法读取部件 &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+27"/>
        <source>its part &quot;%1&quot; is too large</source>
        <translation>部件 &quot;%1&quot; 过大</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>its part &quot;%1&quot; cannot be read: %2</source>
        <translation>无法读取部件 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>its part &quot;%1&quot; is damaged: %2</source>
        <translation>部件 &quot;%1&quot; 已损坏：%2</translation>
    </message>
    <message>
        <location line="+80"/>
        <location line="+14"/>
        <source>it is not a readable zip container: %1</source>
        <translation>不是可读取的 zip 容器：%1</translation>
    </message>
    <message>
        <location filename="../../exchange/xml/XmlStream.cpp" line="+33"/>
        <source>the element &lt;%1&gt; is not closed</source>
        <translation>元素 &lt;%1&gt; 未闭合</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the document is empty</source>
        <translation>文档为空</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>text after the last element</source>
        <translation>最后一个元素之后有文本</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>a declaration stands after the document&apos;s start</source>
        <translation>声明出现在文档开头之后</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a declaration is not closed</source>
        <translation>声明未闭合</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a comment is not closed</source>
        <translation>注释未闭合</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a CDATA section is not closed</source>
        <translation>CDATA 段未闭合</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a &quot;&lt;!&quot; section is not closed</source>
        <translation>&quot;&lt;!&quot; 段未闭合</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>a tag without a name</source>
        <translation>标签没有名称</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the tag &lt;%1&gt; is not closed</source>
        <translation>标签 &lt;%1&gt; 未闭合</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>unexpected characters in the tag &lt;%1&gt;</source>
        <translation>标签 &lt;%1&gt; 中有意外的字符</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the attribute &quot;%1&quot; has no value</source>
        <translation>属性 &quot;%1&quot; 没有值</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the value of &quot;%1&quot; is not quoted</source>
        <translation>&quot;%1&quot; 的值没有加引号</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the value of &quot;%1&quot; is not closed</source>
        <translation>&quot;%1&quot; 的值未闭合</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the tag &lt;%1&gt; has more than %2 attributes</source>
        <translation>标签 &lt;%1&gt; 的属性超过 %2 个</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the tag &lt;%1&gt; repeats the attribute &quot;%2&quot;</source>
        <translation>标签 &lt;%1&gt; 重复了属性 &quot;%2&quot;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the end tag &lt;/%1&gt; does not close &lt;%2&gt;</source>
        <translation>结束标签 &lt;/%1&gt; 未闭合 &lt;%2&gt;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>elements nested deeper than %1</source>
        <translation>元素嵌套深于 %1 层</translation>
    </message>
    <message>
        <location filename="../../exchange/broadcast/VdrChannels.cpp" line="+200"/>
        <source>%1 fields where a channel line has 13</source>
        <translation>%1 个字段，而频道行应有 13 个</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no source</source>
        <translation>没有来源</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>source %1 names no orbital position</source>
        <translation>来源 %1 未指明轨道位置</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+4"/>
        <location line="+4"/>
        <location line="+6"/>
        <source>unknown source %1</source>
        <translation>未知的来源 %1</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>an IPTV channel, not a broadcast one</source>
        <translation>IPTV 频道，不是广播频道</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>frequency %1 is not a number</source>
        <translation>频率 %1 不是数字</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>symbol rate %1 is not a number</source>
        <translation>符号率 %1 不是数字</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>teletext PID %1</source>
        <translation>图文电视 PID %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CA id %1 is not a hexadecimal number</source>
        <translation>CA ID %1 不是十六进制数</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>service id %1 is not a number</source>
        <translation>节目 ID %1 不是数字</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>network id %1 is not a number</source>
        <translation>网络 ID %1 不是数字</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>transport stream id %1 is not a number</source>
        <translation>传输流 ID %1 不是数字</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>parameters %1 cannot be read</source>
        <translation>参数 %1 无法读取</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>no name</source>
        <translation>没有名称</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>video PID %1 cannot be read</source>
        <translation>视频 PID %1 无法读取</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PCR PID %1 cannot be read</source>
        <translation>PCR PID %1 无法读取</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>video type %1 cannot be read</source>
        <translation>视频类型 %1 无法读取</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>audio PID %1 cannot be read</source>
        <translation>音频 PID %1 无法读取</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>audio type %1 cannot be read</source>
        <translation>音频类型 %1 无法读取</translation>
    </message>
    <message>
        <location filename="../../exchange/FileKinds.cpp" line="+112"/>
        <source>&quot;%1&quot; is a channel order: it numbers the services of a document, it holds none.</source>
        <translation>“%1”是频道顺序：它为文档中的服务编号，本身不包含服务。</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <location filename="../../model/FieldCodec.h" line="+22"/>
        <source>Invalid parameter for transforming data format!</source>
        <translation>数据格式转换参数无效！</translation>
    </message>
    <message>
        <location filename="../../model/TemplateLoader.h" line="+14"/>
        <source>Failed to open the data config file!</source>
        <translation>打开数据配置文件失败！</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to read the data config file!</source>
        <translation>读取数据配置文件失败！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid data config file!</source>
        <translation>无效的数据配置文件！</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to transform the data definition!</source>
        <translation>转换数据定义失败！</translation>
    </message>
    <message>
        <location filename="../../model/TemplateLoader.cpp" line="+228"/>
        <source>the file cannot be read</source>
        <translation>无法读取该文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the file holds no XML</source>
        <translation>文件中没有 XML</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an element is not closed by its own end tag</source>
        <translation>某个元素没有以其自身的结束标记闭合</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>an element cannot be read</source>
        <translation>无法读取某个元素</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>an attribute cannot be read</source>
        <translation>无法读取某个属性</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>text cannot be read</source>
        <translation>无法读取文本</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a CDATA section cannot be read</source>
        <translation>无法读取 CDATA 段</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a comment cannot be read</source>
        <translation>无法读取注释</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a declaration cannot be read</source>
        <translation>无法读取声明</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>elements are nested too deeply</source>
        <translation>元素嵌套过深</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the XML is not well-formed</source>
        <translation>XML 格式不正确</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <location filename="../../model/DisplayRules.cpp" line="+98"/>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>%1 or %2</source>
        <translation>%1 或 %2</translation>
    </message>
</context>
<context>
    <name>Plan</name>
    <message>
        <location filename="../../quality/ChannelPlan.cpp" line="+170"/>
        <source>Moving &quot;%1&quot; off a taken number needs %2, beyond the highest, %3.</source>
        <translation>将“%1”移离已占用的编号需要 %2，超出了最大编号 %3。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 numbers are taken by other services; nothing was numbered.</source>
        <translation>有 %1 个编号已被其他服务占用；未进行任何编号。</translation>
    </message>
    <message>
        <location line="+230"/>
        <source>The step must be 1 or more.</source>
        <translation>步长必须至少为 1。</translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+154"/>
        <source>&quot;%1&quot; would take %2, beyond the highest number, %3.</source>
        <translation>“%1”将得到 %2，超出了最大编号 %3。</translation>
    </message>
    <message>
        <location line="-93"/>
        <location line="+22"/>
        <source>Cannot read &quot;%1&quot;.</source>
        <translation>无法读取“%1”。</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>&quot;%1&quot; is no channel order, image, workbook or channel list.</source>
        <translation>“%1”不是频道顺序、映像、工作簿或频道列表。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot read the image &quot;%1&quot;.</source>
        <translation>无法读取映像“%1”。</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>&quot;%1&quot; would take %2, outside the numbers %3-%4.</source>
        <translation>“%1”将得到 %2，超出编号范围 %3-%4。</translation>
    </message>
    <message>
        <location filename="../../session/PlanServices.cpp" line="+297"/>
        <source>Failed to write the channel order &quot;%1&quot;
%2</source>
        <translation>无法写入频道顺序“%1”
%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Written: %1 numbered services; %2 without a number left out</source>
        <translation>已写入：%1 个已编号服务；%2 个无编号服务未写入</translation>
    </message>
</context>
<context>
    <name>Quality</name>
    <message>
        <location filename="../../transfer/BroadcastCommands.cpp" line="+28"/>
        <source>No template is loaded.</source>
        <translation>未加载模板。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The open records could not be copied.</source>
        <translation>无法复制已打开数据库中的记录。</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>%1, %2 (%3), %4 (%5)</source>
        <comment>import summary: the counted phrases</comment>
        <translation>%1，%2（%3），%4（%5）</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln delivery record(s)</source>
        <translation>
            <numerusform>%Ln 条传输系统记录</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln transponder(s)</source>
        <translation>
            <numerusform>%Ln 个转发器</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln found</source>
        <comment>transponders already there</comment>
        <translation>
            <numerusform>找到 %Ln 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln service(s)</source>
        <translation>
            <numerusform>%Ln 个节目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln updated</source>
        <comment>services already there</comment>
        <translation>
            <numerusform>更新 %Ln 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>; %Ln entr(y|ies) repeat(s|) an earlier one</source>
        <translation>
            <numerusform>；%Ln 个条目重复了之前的条目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+18"/>
        <source>; %Ln line(s) left out</source>
        <translation>
            <numerusform>；略去 %Ln 行</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../quality/CompareCommands.cpp" line="+32"/>
        <source>Take Over Change</source>
        <translation>采用更改</translation>
    </message>
    <message>
        <location line="+17"/>
        <location filename="../../quality/QualityCommands.cpp" line="+151"/>
        <location line="+8"/>
        <location filename="../../transfer/BroadcastCommands.cpp" line="+15"/>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <location line="+57"/>
        <location filename="../../quality/QualityCommands.cpp" line="-17"/>
        <location line="+28"/>
        <location filename="../../transfer/BroadcastCommands.cpp" line="+12"/>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <location filename="../../transfer/BroadcastCommands.cpp" line="+13"/>
        <location line="+38"/>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Imported: %1%2</source>
        <translation>已导入：%1%2</translation>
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
        <translation>没有有效的模板！</translation>
    </message>
    <message>
        <location filename="../../transfer/BroadcastCommands.cpp" line="+12"/>
        <source>Import %1%2?</source>
        <translation>导入 %1%2？</translation>
    </message>
    <message numerus="yes">
        <location filename="../../session/ChannelLists.cpp" line="-87"/>
        <source>Written: %Ln satellite entr(y|ies) (%1)</source>
        <translation>
            <numerusform>已写入：%Ln 条卫星条目（%1）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Written: %Ln terrestrial entr(y|ies) (%1)</source>
        <translation>
            <numerusform>已写入：%Ln 条地面条目（%1）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Written: %Ln cable entr(y|ies) (%1)</source>
        <translation>
            <numerusform>已写入：%Ln 条有线条目（%1）</numerusform>
        </translation>
    </message>
    <message>
        <location line="+75"/>
        <location filename="../../transfer/BroadcastCommands.cpp" line="-79"/>
        <source>; not kept: %1</source>
        <translation>；未保留：%1</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../../session/PlanServices.cpp" line="+8"/>
        <source>No records of a delivery system to export.</source>
        <translation>没有可导出的传输系统记录。</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../session/PlanServices.cpp" line="+1"/>
        <source>Select a node of the delivery system to export.</source>
        <translation>请选择要导出的传输系统节点。</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln transponder(s) without services cannot be written to a VDR channels.conf.
Write the rest?</source>
        <translation>
            <numerusform>%Ln 个没有节目的转发器无法写入 VDR channels.conf。
是否写入其余部分？</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Failed to write the channel list &quot;%1&quot;
%2</source>
        <translation>写入频道列表 &quot;%1&quot; 失败
%2</translation>
    </message>
    <message>
        <location filename="../../transfer/BroadcastCommands.h" line="+27"/>
        <source>The files change nothing.</source>
        <translation>这些文件不会带来任何更改。</translation>
    </message>
    <message>
        <location filename="../../quality/Duplicates.cpp" line="+128"/>
        <source>same polarization and stream, frequency within %1 MHz, bands overlapping</source>
        <translation>极化方式和流相同，频率相差不超过 %1 MHz，频带重叠</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>same unique fields</source>
        <translation>唯一字段相同</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>same texts in every shown field</source>
        <translation>所有显示字段的文本相同</translation>
    </message>
    <message>
        <location filename="../../quality/MergeList.cpp" line="-147"/>
        <source>Choose an XML or INI satellite list!</source>
        <translation>请选择 XML 或 INI 卫星列表！</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The template names no frequency field for &quot;%1&quot;!</source>
        <translation>模板中没有为 &quot;%1&quot; 指定频率字段！</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Failed to read the satellite list!</source>
        <translation>读取卫星列表失败！</translation>
    </message>
    <message>
        <location line="+183"/>
        <source>Satellite:%1 skipped: &quot;%2&quot; is %3, must be %4</source>
        <translation>卫星：%1 已跳过：&quot;%2&quot; 为 %3，必须为 %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Satellite:%1, transponder %2 skipped: &quot;%3&quot; is %4, must be %5</source>
        <translation>卫星：%1，转发器 %2 已跳过：&quot;%3&quot; 为 %4，必须为 %5</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Satellite %1</source>
        <translation>卫星 %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New satellite %1</source>
        <translation>新卫星 %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>  added %1</source>
        <translation>  添加 %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  changed %1:</source>
        <translation>  更改 %1：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>  removed %1</source>
        <translation>  删除 %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  missing transponders kept: some of the list&apos;s were skipped</source>
        <translation>  保留了缺失的转发器：列表中有部分转发器被跳过</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: %2 record would not fit (capacity %3)</source>
        <translation>%1：%2 条记录将无法容纳（容量 %3）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2 records would not fit (capacity %3)</source>
        <translation>%1：%2 条记录将无法容纳（容量 %3）</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>, %1 %2</source>
        <translation>，%1 %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>; would not fit: %1 %2</source>
        <translation>；将无法容纳：%1 %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Satellites: %1 added, %2 changed; transponders: %3 added, %4 changed, %5 removed; skipped: %6</source>
        <translation>卫星：添加 %1 个，更改 %2 个；转发器：添加 %3 个，更改 %4 个，删除 %5 个；跳过：%6</translation>
    </message>
    <message>
        <location filename="../../quality/QualityCommands.cpp" line="-105"/>
        <source>Remove Duplicates</source>
        <translation>删除重复项</translation>
    </message>
    <message>
        <location filename="../../quality/CompareCommands.cpp" line="-44"/>
        <location line="+53"/>
        <location filename="../../quality/QualityCommands.cpp" line="+11"/>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../../quality/QualityCommands.cpp" line="+9"/>
        <location line="+71"/>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message numerus="yes">
        <location filename="../../quality/QualityCommands.cpp" line="-63"/>
        <source>Removed %Ln duplicate record(s)</source>
        <translation>
            <numerusform>已删除 %Ln 条重复记录</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Merge Satellite List</source>
        <translation>合并卫星列表</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Merged: %1</source>
        <translation>已合并：%1</translation>
    </message>
    <message>
        <location filename="../../quality/QualityCommands.h" line="+20"/>
        <source>No problems found.</source>
        <translation>未发现问题。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The list changes nothing.</source>
        <translation>该列表不会带来任何更改。</translation>
    </message>
    <message>
        <location filename="../../quality/Validation.cpp" line="+180"/>
        <source>has no text for &quot;%1&quot;</source>
        <translation>缺少 &quot;%1&quot; 的文本</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>is empty</source>
        <translation>为空</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>is %1 bytes long; only %2 are saved</source>
        <translation>长 %1 字节；只保存 %2 字节</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is outside %2</source>
        <translation>&quot;%1&quot; 超出范围 %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&quot;%1&quot; is not one of its choices</source>
        <translation>&quot;%1&quot; 不是可选值之一</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is not a number</source>
        <translation>&quot;%1&quot; 不是数字</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; does not fit the field (at most %2)</source>
        <translation>&quot;%1&quot; 超出字段容量（最多 %2）</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>repeats the record &quot;%1&quot;</source>
        <translation>与记录 &quot;%1&quot; 重复</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>the table holds %1 records but has room for %2: %3 of them (and their children) are left out</source>
        <translation>该表有 %1 条记录，但只能容纳 %2 条：其中 %3 条（及其子记录）被略去</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the image would take about %1 bytes; the template allows %2</source>
        <translation>映像约需 %1 字节；模板允许 %2 字节</translation>
    </message>
    <message>
        <location line="+133"/>
        <source>number %1 is also &quot;%2&quot;&apos;s</source>
        <translation>编号 %1 也属于“%2”</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>warning: a visible service without a number</source>
        <translation>警告：可见服务没有编号</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>row %1 of the worksheet &quot;%2&quot; holds no value for it; a workbook does not read it back</source>
        <translation>工作表 &quot;%2&quot; 的第 %1 行没有该记录的值；工作簿无法将其读回</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>row %1 of the worksheet &quot;%2&quot; holds no value for it; a workbook reads it back as part of &quot;%3&quot; (row %4)</source>
        <translation>工作表 &quot;%2&quot; 的第 %1 行没有该记录的值；工作簿会将其作为 &quot;%3&quot;（第 %4 行）的一部分读回</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>row %1 of the worksheet &quot;%2&quot; repeats row %3 (&quot;%4&quot;) in every column; a workbook reads the two back as one record</source>
        <translation>工作表 &quot;%2&quot; 的第 %1 行在每一列上都与第 %3 行（&quot;%4&quot;）相同；工作簿会将两者读回为一条记录</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>row %1 of the worksheet &quot;%2&quot; repeats row %3 in every column; a workbook reads the two back as one record</source>
        <translation>工作表 &quot;%2&quot; 的第 %1 行在每一列上都与第 %3 行相同；工作簿会将两者读回为一条记录</translation>
    </message>
</context>
<context>
    <name>QualityDialogs</name>
    <message>
        <location filename="../QualityDialogs.cpp" line="+64"/>
        <source>Problems Before Saving</source>
        <translation>保存前的问题</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check Database</source>
        <translation>检查数据库</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Table</source>
        <extracomment>Column heading of the problem list: the table the record is in.</extracomment>
        <translation>表</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+268"/>
        <source>Record</source>
        <translation>记录</translation>
    </message>
    <message>
        <location line="-267"/>
        <source>Field</source>
        <translation>字段</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Problem</source>
        <translation>问题</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Database</source>
        <translation>数据库</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>Satellite %1</source>
        <translation>卫星 %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New satellite %1</source>
        <translation>新卫星 %1</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>added %1</source>
        <translation>添加 %1</translation>
    </message>
    <message numerus="yes">
        <location line="-105"/>
        <source>%Ln problem(s) would make the saved image lose data. Double-click one to go to it.</source>
        <translation>
            <numerusform>%Ln 个问题会导致保存的映像丢失数据。双击某个问题可转到该处。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%Ln problem(s). Double-click one to go to it.</source>
        <translation>
            <numerusform>%Ln 个问题。双击某个问题可转到该处。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+106"/>
        <source>changed %1:</source>
        <extracomment>%1 is the transponder; none of its fields is named.</extracomment>
        <translation>更改 %1：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>changed %1: %2</source>
        <extracomment>%1 is the transponder, %2 its field changes (&quot;Symbol Rate 22000 -&gt; 27500, ...&quot;).</extracomment>
        <translation>更改 %1：%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>removed %1</source>
        <translation>删除 %1</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1 (missing transponders kept: some of the list&apos;s were skipped)</source>
        <translation>%1（保留了缺失的转发器：列表中有部分转发器被跳过）</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Merge Satellite List</source>
        <translation>合并卫星列表</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Merging %1. Clear a change to leave it out.</source>
        <translation>正在合并 %1。取消勾选某项更改即可将其略去。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Changes the merge makes</source>
        <translation>合并将做出的更改</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Merge</source>
        <extracomment>Button: merges the ticked changes into the open database.</extracomment>
        <translation>合并</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The list changes nothing.</source>
        <translation>该列表不会带来任何更改。</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Find Duplicates</source>
        <translation>查找重复项</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frequency tolerance:</source>
        <translation>频率容差：</translation>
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
        <translation>重复记录</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Polarization</source>
        <translation>极化方式</translation>
    </message>
    <message numerus="yes">
        <location line="+23"/>
        <source>%Ln record(s) go(es|).</source>
        <translation>
            <numerusform>将删除 %Ln 条记录。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+42"/>
        <source>%Ln record(s) alike</source>
        <translation>
            <numerusform>%Ln 条相似记录</numerusform>
        </translation>
    </message>
    <message>
        <location line="-64"/>
        <source>Symbol rate</source>
        <translation>符号率</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System</source>
        <extracomment>Column heading: the delivery system (DVB-S, DVB-S2).</extracomment>
        <translation>系统</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplicates it by</source>
        <translation>重复依据</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Keep This Record</source>
        <translation>保留此记录(&amp;K)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>%1 (kept)</source>
        <translation>%1（保留）</translation>
    </message>
    <message>
        <location filename="../QualityDialogs.h" line="+23"/>
        <source>Save Anyway</source>
        <translation>仍然保存</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove Selected Duplicates</source>
        <translation>删除所选重复项</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove transponders missing from the list</source>
        <translation>删除列表中没有的转发器</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <location filename="../../session/Recovery.cpp" line="+143"/>
        <source>The unsaved changes could not be read back.
%1</source>
        <translation>无法读回未保存的更改。
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a new document</source>
        <translation>新文档</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recovered unsaved changes of %1</source>
        <translation>已恢复 %1 的未保存更改</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <location filename="../../quality/PlanReport.cpp" line="+58"/>
        <source>Delivery records</source>
        <translation>传输记录</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transponders</source>
        <translation>转发器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Services</source>
        <translation>服务</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TV services</source>
        <translation>电视服务</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Radio services</source>
        <translation>广播服务</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data services</source>
        <translation>数据服务</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other services</source>
        <translation>其他服务</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Free to air</source>
        <translation>免费</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+120"/>
        <source>Scrambled</source>
        <translation>加密</translation>
    </message>
    <message>
        <location line="-119"/>
        <source>With a number</source>
        <translation>有编号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Without a number</source>
        <translation>无编号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numbers used twice</source>
        <translation>重复使用的编号</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Satellite</source>
        <translation>卫星</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Terrestrial</source>
        <translation>地面</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cable</source>
        <translation>有线</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The document holds no services of any delivery system.</source>
        <translation>文档不含任何传输系统的服务。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The template has no services of the %1 delivery system.</source>
        <translation>模板中没有 %1 传输系统的服务。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Channel plan: %1</source>
        <translation>频道表：%1</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Document: %1</source>
        <translation>文档：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Printed: %1</source>
        <translation>打印时间：%1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Number</source>
        <translation>编号</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Provider</source>
        <translation>提供商</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transponder</source>
        <translation>转发器</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <location filename="../../session/CommandTexts.cpp" line="+10"/>
        <source>Satellite</source>
        <translation>卫星</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Satellite TP</source>
        <translation>卫星转发器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Satellite Service</source>
        <translation>卫星节目</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Terrestrial</source>
        <translation>地面</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Terrestrial TP</source>
        <translation>地面频点</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Terrestrial Service</source>
        <translation>地面节目</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cable</source>
        <translation>有线</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cable TP</source>
        <translation>有线频点</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cable Service</source>
        <translation>有线节目</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 %2</source>
        <comment>an action: verb, table</comment>
        <translation>%1%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../session/RecordCommands.cpp" line="+216"/>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../session/RecordCommands.cpp" line="+51"/>
        <location line="+15"/>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <location filename="../../session/ChannelPlanList.cpp" line="+59"/>
        <location filename="../../session/CommandTexts.cpp" line="+1"/>
        <location filename="../../session/RecordCommands.cpp" line="+58"/>
        <location line="+14"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location filename="../../session/CommandTexts.cpp" line="+1"/>
        <location filename="../../session/RecordCommands.cpp" line="+5"/>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../session/RecordCommands.cpp" line="+0"/>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <location filename="../../session/EditCommands.cpp" line="+33"/>
        <source>Sort</source>
        <translation>排序</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Nothing to move</source>
        <translation>没有可移动的内容</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Records cannot go there</source>
        <translation>记录不能移到那里</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Records of different parents</source>
        <translation>记录属于不同的上级</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Records of this table cannot go there</source>
        <translation>此表的记录不能移到那里</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A record cannot go under itself</source>
        <translation>记录不能移到其自身之下</translation>
    </message>
    <message>
        <location line="+26"/>
        <location filename="../../session/RecordCommands.cpp" line="-286"/>
        <location line="+165"/>
        <source>%1 repeat,Enter again</source>
        <translation>%1 重复，请重新输入</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Nothing to paste: the clipboard is empty.</source>
        <translation>没有可粘贴的内容：剪贴板为空。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing pasted: the records on the clipboard cannot go here. Choose their parent, or one of them, first.</source>
        <translation>未粘贴任何内容：剪贴板中的记录不能放在这里。请先选择它们的上级或其中一条记录。</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+7"/>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <location filename="../../session/EditorSession.cpp" line="+49"/>
        <source>Failed to initialize DB library!</source>
        <translation>初始化 DB 库失败！</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to create the DB &quot;%s&quot;!</source>
        <translation>创建数据库 &quot;%s&quot; 失败！</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+28"/>
        <source>Failed to create the table &quot;%s&quot;!</source>
        <translation>创建表 &quot;%s&quot; 失败！</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Found not the table &quot;%s&quot;!</source>
        <translation>未找到表 &quot;%s&quot;！</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid record length in the table &quot;%s&quot;!</source>
        <translation>表 &quot;%s&quot; 中的记录长度无效！</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid max record number in the table &quot;%s&quot;!</source>
        <translation>表 &quot;%s&quot; 中的最大记录数无效！</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to load the %s file!</source>
        <translation>加载 %s 文件失败！</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Failed to import the table &quot;%s&quot;!</source>
        <translation>导入表 &quot;%s&quot; 失败！</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Failed to initialize DB interface library!</source>
        <translation>初始化 DB 接口库失败！</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to create the database &quot;%s&quot;!</source>
        <translation>创建数据库 &quot;%s&quot; 失败！</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed to save the database &quot;%s&quot;!</source>
        <translation>保存数据库 &quot;%s&quot; 失败！</translation>
    </message>
    <message>
        <location line="+97"/>
        <location line="+16"/>
        <location line="+84"/>
        <source>unnamed</source>
        <comment>the file name a file dialog suggests</comment>
        <translation>未命名</translation>
    </message>
    <message>
        <location line="-91"/>
        <location line="+19"/>
        <location filename="../../session/Recovery.cpp" line="-14"/>
        <location filename="../CompareDialog.cpp" line="+273"/>
        <source>No valid template!</source>
        <translation>没有有效的模板！</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&quot;%1&quot; is no file the editor opens: it reads %2 files, scan tables and channel lists.</source>
        <translation>“%1”不是编辑器能打开的文件：它读取 %2 文件、扫描表和频道列表。</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No valid object to save!</source>
        <translation>没有可保存的有效对象！</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No valid data to save!</source>
        <translation>没有可保存的有效数据！</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>&quot;%1&quot; was not written: the editor writes %2 files.</source>
        <translation>“%1”未写入：编辑器只写入 %2 文件。</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Exported: %1</source>
        <translation>已导出：%1</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Done: %1</source>
        <translation>已完成：%1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undo %1</source>
        <translation>撤销%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redo %1</source>
        <translation>重做%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Undone: %1</source>
        <translation>已撤销：%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Redone: %1</source>
        <translation>已重做：%1</translation>
    </message>
    <message>
        <location filename="../../session/EditorSession.h" line="+25"/>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to save?</source>
        <translation>是否保存？</translation>
    </message>
    <message>
        <location filename="../../session/RecordCommands.cpp" line="-156"/>
        <source>services</source>
        <translation>节目</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>service</source>
        <translation>节目</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>transponders</source>
        <translation>转发器</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>transponder</source>
        <translation>转发器</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>satellites</source>
        <translation>卫星</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>satellite</source>
        <translation>卫星</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>records</source>
        <translation>记录</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>record</source>
        <translation>记录</translation>
    </message>
    <message numerus="yes">
        <location line="+15"/>
        <source>%Ln service(s)</source>
        <translation>
            <numerusform>%Ln 个节目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 with %Ln service(s)</source>
        <translation>
            <numerusform>%1 及其 %Ln 个节目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 and %Ln service(s)</source>
        <translation>
            <numerusform>%1 和 %Ln 个节目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln transponder(s)</source>
        <translation>
            <numerusform>%Ln 个转发器</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 with %Ln transponder(s)</source>
        <translation>
            <numerusform>%1 及其 %Ln 个转发器</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 and %Ln transponder(s)</source>
        <translation>
            <numerusform>%1 和 %Ln 个转发器</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln satellite(s)</source>
        <translation>
            <numerusform>%Ln 颗卫星</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 with %Ln satellite(s)</source>
        <translation>
            <numerusform>%1 及其 %Ln 颗卫星</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 and %Ln satellite(s)</source>
        <translation>
            <numerusform>%1 和 %Ln 颗卫星</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2</source>
        <comment>a number of records: count, noun</comment>
        <translation>%1 个%2</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%Ln record(s)</source>
        <translation>
            <numerusform>%Ln 条记录</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 with %Ln record(s)</source>
        <translation>
            <numerusform>%1 及其 %Ln 条记录</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 and %Ln record(s)</source>
        <translation>
            <numerusform>%1 和 %Ln 条记录</numerusform>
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
        <translation>%1，含 %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 and %2</source>
        <translation>%1 和 %2</translation>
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
        <translation>重命名</translation>
    </message>
    <message>
        <location filename="../../session/RecordCommands.h" line="+18"/>
        <source>Are you sure to delete?</source>
        <translation>确定要删除吗？</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The list is sorted by a column: choose Record Order in the View menu (or click the column&apos;s header until the sort is off) to move records.</source>
        <translation>列表已按某列排序：要移动记录，请在“视图”菜单中选择“记录顺序”（或单击该列标题直到取消排序）。</translation>
    </message>
    <message>
        <location filename="../../session/RecordForm.cpp" line="+155"/>
        <source>The &quot;%s&quot; can not be empty!</source>
        <translation>&quot;%s&quot; 不能为空！</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+14"/>
        <source>The &quot;%s&quot; must be %s!</source>
        <translation>&quot;%s&quot; 必须为 %s！</translation>
    </message>
    <message>
        <location filename="../../session/RecordForm.h" line="+20"/>
        <source>Add Information</source>
        <translation>添加信息</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modify Information</source>
        <translation>修改信息</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>错误</translation>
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
        <translation>所有支持的文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Files</source>
        <translation>所有文件</translation>
    </message>
</context>
<context>
    <name>tavrenol::CAboutDlg</name>
    <message>
        <location filename="../CAboutDlg.cpp" line="+15"/>
        <source>Update:  %1, %2</source>
        <extracomment>The build&apos;s date and time follow.</extracomment>
        <translation>更新：%1，%2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>About Tavrenol</source>
        <translation>关于 Tavrenol</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tavrenol, Version %1</source>
        <extracomment>%1 is the version number, for example 0.1.</extracomment>
        <translation>Tavrenol 版本 %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Channel database editor. Free to use and to change.</source>
        <translation>频道数据库编辑器。可自由使用和修改。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>tavrenol::CCommonDlg</name>
    <message>
        <location filename="../CCommonDlg.cpp" line="+101"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>tavrenol::CTavrenolDlg</name>
    <message>
        <location filename="../CTavrenolDlg.cpp" line="+124"/>
        <source>Open DB(&amp;O)...</source>
        <translation>打开数据库(&amp;O)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Database</source>
        <translation>打开数据库</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save DB(&amp;S)</source>
        <translation>保存数据库(&amp;S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Database</source>
        <translation>保存数据库</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save DB As...(&amp;S)</source>
        <translation>数据库另存为(&amp;U)...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Load Template(&amp;L)...</source>
        <translation>加载模板(&amp;L)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Data Template</source>
        <translation>加载数据模板</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add(&amp;A)...</source>
        <extracomment>Adds a record below the selected node.</extracomment>
        <translation>添加(&amp;A)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Record</source>
        <translation>添加记录</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Modify(&amp;M)...</source>
        <translation>修改(&amp;M)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modify Record</source>
        <translation>修改记录</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete(&amp;D)</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Record</source>
        <translation>删除记录</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>MoveUp Record(&amp;-)</source>
        <translation>上移记录(&amp;-)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move the Record Up</source>
        <translation>将记录上移</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>MoveDown Record(&amp;+)</source>
        <translation>下移记录(&amp;+)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move the Record Down</source>
        <translation>将记录下移</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exit(&amp;X)</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>About Tavrenol(&amp;A)...</source>
        <translation>关于 Tavrenol(&amp;A)...</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+766"/>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <location line="-762"/>
        <location line="+764"/>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <location line="-760"/>
        <location line="+762"/>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <location line="-757"/>
        <source>Select &amp;All</source>
        <translation>全选(&amp;A)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Sort Records by This Column</source>
        <translation>按此列排序记录(&amp;S)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Filter Records</source>
        <translation>筛选记录(&amp;F)</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>Context Menu</source>
        <translation>上下文菜单</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>File(&amp;F)</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Compare &amp;With...</source>
        <translation>比较(&amp;W)...</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Edit(&amp;E)</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>C&amp;heck Database</source>
        <translation>检查数据库(&amp;H)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Find &amp;Duplicates...</source>
        <translation>查找重复项(&amp;D)...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Merge Satellite List...</source>
        <translation>合并卫星列表(&amp;M)...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>View(&amp;V)</source>
        <translation>查看(&amp;V)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show &amp;Stored Values</source>
        <translation>显示存储值(&amp;S)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Sort by &amp;Current Column</source>
        <translation>按当前列排序(&amp;C)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Record Order</source>
        <translation>记录顺序(&amp;R)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Help(&amp;H)</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Recent Files(&amp;R)</source>
        <translation>最近的文件(&amp;R)</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>The file &quot;%1&quot; no longer exists; it was removed from Recent Files.</source>
        <translation>文件 &quot;%1&quot; 已不存在；已将其从最近的文件中移除。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Commands</source>
        <translation>命令</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+15"/>
        <source>SCRL</source>
        <extracomment>Status bar pane lit while Scroll Lock is on.</extracomment>
        <translation>滚动</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>CAP</source>
        <extracomment>Status bar pane lit while Caps Lock is on.</extracomment>
        <translation>大写</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NUM</source>
        <extracomment>Status bar pane lit while Num Lock is on.</extracomment>
        <translation>数字</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Record tree</source>
        <translation>记录树</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Record list</source>
        <translation>记录列表</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Filter records</source>
        <translation>筛选记录</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>The list shows the records in their own order.</source>
        <translation>列表按记录自身的顺序显示。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sorted by &quot;%1&quot;, descending; %2 shows the records&apos; own order.</source>
        <translation>已按“%1”降序排序；%2 显示记录自身的顺序。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sorted by &quot;%1&quot;, ascending; %2 shows the records&apos; own order.</source>
        <translation>已按“%1”升序排序；%2 显示记录自身的顺序。</translation>
    </message>
    <message>
        <location line="+274"/>
        <source>&amp;Channels</source>
        <translation>频道(&amp;C)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Number from...</source>
        <translation>编号起始(&amp;N)...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Apply &amp;Reference Order...</source>
        <translation>应用参考顺序(&amp;R)...</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Cut, paste and sorting the records act on a transponder&apos;s list.</source>
        <translation>剪切、粘贴和排序记录只在转发器的列表中进行。</translation>
    </message>
    <message>
        <location line="+158"/>
        <source>Import Scan &amp;Tables...</source>
        <translation>导入扫描表(&amp;T)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import &amp;Channel List...</source>
        <translation>导入频道列表(&amp;C)...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export &amp;VDR Channel List...</source>
        <translation>导出 VDR 频道列表(&amp;V)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export DVBv&amp;5 Channel File...</source>
        <translation>导出 DVBv5 频道文件(&amp;5)...</translation>
    </message>
</context>
<context>
    <name>tavrenol::ChannelListModel</name>
    <message>
        <location filename="../ChannelListModel.cpp" line="-11"/>
        <source>Sort the list by number, lowest first, to renumber channels by moving them.</source>
        <translation>请按编号从小到大排序列表，才能通过移动来重新编号频道。</translation>
    </message>
</context>
<context>
    <name>tavrenol::ChannelPlanPane</name>
    <message>
        <location filename="../ChannelPlanPane.cpp" line="-55"/>
        <source>Filter channels</source>
        <translation>筛选频道</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter (Ctrl+F)</source>
        <translation>筛选 (Ctrl+F)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Channel list</source>
        <translation>频道列表</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Set &amp;Favourite</source>
        <translation>设为收藏(&amp;F)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear Favourite</source>
        <translation>取消收藏</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set Parental &amp;Lock</source>
        <translation>设置家长锁(&amp;L)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear Parental Lock</source>
        <translation>清除家长锁</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set S&amp;kip</source>
        <translation>设为跳过(&amp;K)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear Skip</source>
        <translation>取消跳过</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Channels: %1</source>
        <translation>频道：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Modify...</source>
        <translation>修改...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>tavrenol::CompareDialog</name>
    <message>
        <location filename="../CompareDialog.cpp" line="-227"/>
        <source>Compare %1 with %2</source>
        <translation>比较 %1 与 %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show:</source>
        <translation>显示：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Added</source>
        <translation>已添加(&amp;A)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Removed</source>
        <translation>已删除(&amp;R)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Changed</source>
        <translation>已更改(&amp;C)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Moved</source>
        <translation>已移动(&amp;M)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Re&amp;numbered</source>
        <translation>已重新编号(&amp;N)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Differences</source>
        <translation>差异</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record</source>
        <translation>记录</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fields side by side</source>
        <translation>字段并排对照</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Field</source>
        <translation>字段</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Take Over</source>
        <translation>采用(&amp;T)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Make the open document like %1 for the selected records</source>
        <translation>使打开的文档中所选记录与 %1 相同</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>added</source>
        <translation>已添加</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>removed</source>
        <translation>已删除</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>changed: %1</source>
        <extracomment>%1: the names of the fields that differ.</extracomment>
        <translation>已更改：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>moved from %1</source>
        <translation>从 %1 移来</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>renumbered %1 to %2</source>
        <translation>编号从 %1 改为 %2</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>The two documents hold the same records.</source>
        <translation>两个文档包含相同的记录。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delivery records</source>
        <translation>传输记录</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Transponders</source>
        <translation>转发器</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Services</source>
        <translation>服务</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2 added, %3 removed, %4 changed</source>
        <translation>%1：添加 %2，删除 %3，更改 %4</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>, %1 moved, %2 renumbered</source>
        <translation>，移动 %1，重新编号 %2</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>%1 of the selected changes could not be taken over: a service can move only to a transponder the document holds.</source>
        <translation>有 %1 项所选更改无法采用：服务只能移动到文档中已有的转发器。</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>无法读取“%1”：%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Document</source>
        <translation>文档</translation>
    </message>
</context>
<context>
    <name>tavrenol::Languages</name>
    <message>
        <location filename="../Languages.cpp" line="+168"/>
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The language changes when Tavrenol is started again.</source>
        <translation>重新启动 Tavrenol 后语言才会更改。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
</context>
<context>
    <name>tavrenol::NumberDialog</name>
    <message>
        <location filename="../PlanDialogs.cpp" line="+84"/>
        <location line="+100"/>
        <source>Number Channels</source>
        <translation>频道编号</translation>
    </message>
    <message>
        <location line="-95"/>
        <source>Number from the first number</source>
        <translation>从起始编号开始编号</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close the gaps</source>
        <translation>消除空缺</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Clear the numbers</source>
        <translation>清除编号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;What:</source>
        <translation>操作(&amp;W)：</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;First number:</source>
        <translation>起始编号(&amp;F)：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Step:</source>
        <translation>步长(&amp;S)：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>As shown</source>
        <translation>按显示顺序</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>By number</source>
        <translation>按编号</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>By name</source>
        <translation>按名称</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Order:</source>
        <translation>顺序(&amp;O)：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One sequence</source>
        <translation>一个序列</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Per delivery record</source>
        <translation>按每个传输记录</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Per service type (TV, radio, data)</source>
        <translation>按服务类型（电视、广播、数据）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Groups:</source>
        <translation>分组(&amp;G)：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>go on from the group before</source>
        <translation>接着上一组继续</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each group &amp;starts:</source>
        <translation>每组起始间隔(&amp;S)：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shift the following channels</source>
        <translation>后移后续频道</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Swap with the channel holding it</source>
        <translation>与占用该编号的频道交换</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where a number is &amp;taken:</source>
        <translation>编号已被占用时(&amp;T)：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Service</source>
        <translation>服务</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Old</source>
        <translation>旧</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New</source>
        <translation>新</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>%1 holds %2</source>
        <translation>%1 占用 %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 numbers change: %2 services numbered, %3 cleared, %4 outside the selection moved.</source>
        <translation>%1 个编号变化：%2 个服务已编号，%3 个已清除，选择之外移动了 %4 个。</translation>
    </message>
</context>
<context>
    <name>tavrenol::PlanDialogs</name>
    <message>
        <location line="-120"/>
        <source>… and %1 more</source>
        <translation>… 以及另外 %1 个</translation>
    </message>
</context>
<context>
    <name>tavrenol::RecordTreeModel</name>
    <message>
        <location filename="../RecordTreeModel.cpp" line="+164"/>
        <source>Every service beneath, in one list</source>
        <translation>其下所有服务集中在一个列表中</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All Channels</source>
        <translation>所有频道</translation>
    </message>
</context>
<context>
    <name>tavrenol::ReferenceOrderDialog</name>
    <message>
        <location filename="../PlanDialogs.cpp" line="+141"/>
        <location line="+142"/>
        <source>Apply Reference Order</source>
        <translation>应用参考顺序</translation>
    </message>
    <message>
        <location line="-135"/>
        <source>&amp;Browse...</source>
        <translation>浏览(&amp;B)...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Reference:</source>
        <translation>参考(&amp;R)：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keep the list&apos;s numbers</source>
        <translation>保留列表中的编号</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Number consecutively from</source>
        <translation>从此连续编号</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Numbers:</source>
        <translation>编号(&amp;N)：</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keep their numbers</source>
        <translation>保留其编号</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Number them after the last</source>
        <translation>排在最后一个之后编号</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Clear their numbers</source>
        <translation>清除其编号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Services the list does not &amp;name:</source>
        <translation>列表未列出的服务(&amp;N)：</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Service</source>
        <translation>服务</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Entry</source>
        <translation>条目</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Matched by</source>
        <translation>匹配方式</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Old</source>
        <translation>旧</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New</source>
        <translation>新</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Entries without a service</source>
        <translation>没有对应服务的条目</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+2"/>
        <source>Number</source>
        <translation>编号</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Services the list does not name</source>
        <translation>列表未列出的服务</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Reference lists</source>
        <translation>参考列表</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Choose a reference list, image, workbook or channel list.</source>
        <translation>请选择参考列表、映像、工作簿或频道列表。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>ids</source>
        <translation>标识</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 entries in %2: %3 matched by ids, %4 by name, %5 entries without a service; %6 services the list does not name; %7 numbers change.</source>
        <translation>%2 中有 %1 个条目：%3 个按标识匹配，%4 个按名称匹配，%5 个条目没有对应服务；列表未列出 %6 个服务；%7 个编号变化。</translation>
    </message>
</context>
<context>
    <name>tavrenol::ReportDialog</name>
    <message>
        <location filename="../ReportDialog.cpp" line="+24"/>
        <source>Print and Export Report</source>
        <translation>打印和导出报告</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Delivery system:</source>
        <translation>传输系统(&amp;D)：</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Print...</source>
        <translation>打印(&amp;P)...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Export...</source>
        <translation>导出(&amp;E)...</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>PDF document</source>
        <translation>PDF 文档</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>HTML document</source>
        <translation>HTML 文档</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The report was not written to &quot;%1&quot;:
%2</source>
        <translation>报告未写入“%1”：
%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Report written to %1</source>
        <translation>报告已写入 %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The document holds no services of any delivery system to report.</source>
        <translation>文档中没有可报告的任何传输系统的服务。</translation>
    </message>
</context>
<context>
    <name>tavrenol::RestoreBackupDialog</name>
    <message>
        <location filename="../RestoreBackupDialog.cpp" line="+20"/>
        <source>Restore Backup</source>
        <translation>恢复备份</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copies of %1 kept before saves replaced it, newest first:</source>
        <translation>保存替换 %1 之前保留的副本，最新的在前：</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Kept</source>
        <translation>保留时间</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Records</source>
        <translation>记录</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>does not read with this template: %1</source>
        <translation>无法用此模板读取：%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Restore</source>
        <translation>恢复(&amp;R)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Compare</source>
        <translation>比较(&amp;C)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Open Beside</source>
        <translation>在旁边打开(&amp;O)</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>The document has no file yet, so no backup of it has been kept.</source>
        <translation>文档尚无文件，因此没有保留备份。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No backup of %1 has been kept yet: a copy is kept the first time a save replaces the file in a session.</source>
        <translation>尚未保留 %1 的备份：在一次会话中保存首次替换该文件时会保留副本。</translation>
    </message>
</context>
<context>
    <name>tavrenol::StatisticsPanel</name>
    <message>
        <location filename="../PlanDialogs.cpp" line="+24"/>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Transponders</source>
        <translation>转发器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Services</source>
        <translation>服务</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TV</source>
        <translation>电视</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Radio</source>
        <translation>广播</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SD</source>
        <translation>标清</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HD</source>
        <translation>高清</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UHD</source>
        <translation>超高清</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Free</source>
        <translation>免费</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scrambled</source>
        <translation>加密</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numbered</source>
        <translation>已编号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unnumbered</source>
        <translation>未编号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Favourites</source>
        <translation>收藏</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parental locks</source>
        <translation>家长锁</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skipped</source>
        <translation>跳过</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numbers used twice</source>
        <translation>重复使用的编号</translation>
    </message>
</context>
<context>
    <name>tavrenol::WindowSafetyNets</name>
    <message>
        <location filename="../WindowSafetyNets.cpp" line="+35"/>
        <source>Restore &amp;Backup...</source>
        <translation>恢复备份(&amp;B)...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Print and Export &amp;Report...</source>
        <translation>打印和导出报告(&amp;R)...</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Unsaved changes cannot be kept for recovery after a crash:
%1</source>
        <translation>无法保留未保存的更改以便崩溃后恢复：
%1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>a new document</source>
        <translation>新文档</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The editor ended without saving the changes to %1 (last kept %2).

Recover them, discard them, or compare them with the file first?</source>
        <translation>编辑器结束时未保存对 %1 的更改（最后保留于 %2）。

要恢复、丢弃，还是先与文件比较？</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Recover</source>
        <translation>恢复(&amp;R)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Discard</source>
        <translation>丢弃(&amp;D)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Compare</source>
        <translation>比较(&amp;C)</translation>
    </message>
</context>
</TS>
