<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Kestrix</name>
    <message>
        <source>The system administrator sets this for every user of this computer.</source>
        <translation>此项由系统管理员为本机所有用户统一设置。</translation>
    </message>
    <message>
        <source>About Kestrix</source>
        <translation>关于 Kestrix</translation>
    </message>
    <message>
        <source>A usage timer for shared workstations.
Version 1.0</source>
        <translation>公共计算机的使用计时器。
版本 1.0</translation>
    </message>
    <message>
        <source>close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Kestrix logo</source>
        <translation>Kestrix 标志</translation>
    </message>
    <message>
        <source>a usage timer by the Kestrix team</source>
        <translation>Kestrix 团队出品的使用计时器</translation>
    </message>
    <message>
        <source>program %1</source>
        <translation>程序 %1</translation>
    </message>
    <message>
        <source>programs I, II and III</source>
        <translation>程序 I、II 和 III</translation>
    </message>
    <message>
        <source>programs IV, V and VI</source>
        <translation>程序 IV、V 和 VI</translation>
    </message>
    <message>
        <source>start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>admin</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>time remaining</source>
        <translation>剩余时间</translation>
    </message>
    <message>
        <source>There are 15 minutes remaining!</source>
        <translation>还剩 15 分钟！</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>timers</source>
        <translation>计时器</translation>
    </message>
    <message>
        <source>timer %1</source>
        <translation>计时器 %1</translation>
    </message>
    <message>
        <source>options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>security</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>auto start</source>
        <translation>自动启动</translation>
    </message>
    <message>
        <source>Automatically starts with Windows.</source>
        <translation>随 Windows 自动启动。</translation>
    </message>
    <message>
        <source>disable keys</source>
        <translation>禁用按键</translation>
    </message>
    <message>
        <source>Disables Keys (ctrl-alt-del, alt-tab, ctrl-esc, etc.) in Windows 95, &amp; 98.</source>
        <translation>在 Windows 95 和 98 中禁用按键（Ctrl-Alt-Del、Alt-Tab、Ctrl-Esc 等）。</translation>
    </message>
    <message>
        <source>lockout screen</source>
        <translation>锁定屏幕</translation>
    </message>
    <message>
        <source>Activates the lockout screen when the timer expires.</source>
        <translation>计时结束时显示锁定屏幕。</translation>
    </message>
    <message>
        <source>Initiates security features in Windows 95, &amp; 98.</source>
        <translation>启用 Windows 95 和 98 的安全功能。</translation>
    </message>
    <message>
        <source>95/98 security</source>
        <translation>95/98 安全</translation>
    </message>
    <message>
        <source>NT security</source>
        <translation>NT 安全</translation>
    </message>
    <message>
        <source>Unable to End Task through NT Task Manager (ctrl-alt-del).</source>
        <translation>无法通过 NT 任务管理器（Ctrl-Alt-Del）结束任务。</translation>
    </message>
    <message>
        <source>about</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>logs</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>policy</source>
        <translation>使用守则</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>close admin</source>
        <translation>退出管理</translation>
    </message>
    <message>
        <source>exit timer</source>
        <translation>退出计时</translation>
    </message>
    <message>
        <source>next patron</source>
        <translation>下一位读者</translation>
    </message>
    <message>
        <source>Ends this session: the workstation is made ready for the next patron.</source>
        <translation>结束本次会话：本机将为下一位读者准备就绪。</translation>
    </message>
    <message>
        <source>language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>The language of the windows for every patron; each patron may pick another.</source>
        <translation>所有读者使用的窗口语言；每位读者可另选语言。</translation>
    </message>
    <message>
        <source>site language</source>
        <translation>本馆语言</translation>
    </message>
    <message>
        <source>desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Lockout Screen</source>
        <translation>锁定屏幕</translation>
    </message>
    <message>
        <source>Please contact the System
Administrator for access!</source>
        <translation>请联系工作人员
获取使用权限！</translation>
    </message>
    <message>
        <source>Admin Login</source>
        <translation>管理员登录</translation>
    </message>
    <message>
        <source>enter</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Logs I</source>
        <translation>日志 I</translation>
    </message>
    <message>
        <source>logs %1</source>
        <translation>日志 %1</translation>
    </message>
    <message>
        <source>total entries</source>
        <translation>条目总数</translation>
    </message>
    <message>
        <source>update</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Logs %1</source>
        <translation>日志 %1</translation>
    </message>
    <message>
        <source>The log file "%1" could not be read.</source>
        <translation>无法读取日志文件“%1”。</translation>
    </message>
    <message>
        <source>  Error!</source>
        <translation>  错误！</translation>
    </message>
    <message>
        <source>The log file "%1" could not be removed.</source>
        <translation>无法删除日志文件“%1”。</translation>
    </message>
    <message>
        <source>Custom Message I</source>
        <translation>自定义消息 I</translation>
    </message>
    <message>
        <source>custom message %1</source>
        <translation>自定义消息 %1</translation>
    </message>
    <message>
        <source>This program will close in 5:00 minutes, please finish <byte value="xd"/>
your work, and if you would like to print before the <byte value="xd"/>
program exits, please do so now.<byte value="xd"/>
</source>
        <translation>本程序将在 5:00 分钟后关闭，请完成<byte value="xd"/>
您的工作；如需在程序关闭前打印，<byte value="xd"/>
请现在打印。<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Enter text here!<byte value="xd"/>
</source>
        <translation>在此输入文字！<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Custom Message %1</source>
        <translation>自定义消息 %1</translation>
    </message>
    <message>
        <source>Mute Sound</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>mute sound</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>mute message</source>
        <translation>提示静音</translation>
    </message>
    <message>
        <source>clear on exit</source>
        <translation>退出时清除</translation>
    </message>
    <message>
        <source>  The *mute sound* checkbox must be checked.</source>
        <translation>  必须勾选 *静音* 复选框。</translation>
    </message>
    <message>
        <source>Options I</source>
        <translation>选项 I</translation>
    </message>
    <message>
        <source>program</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>program title</source>
        <translation>程序名称</translation>
    </message>
    <message>
        <source>activate</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>custom notify</source>
        <translation>自定义提醒</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>notify</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 分钟</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 分钟</translation>
    </message>
    <message>
        <source>45 minutes</source>
        <translation>45 分钟</translation>
    </message>
    <message>
        <source>60 minutes</source>
        <translation>60 分钟</translation>
    </message>
    <message>
        <source>timer restart</source>
        <translation>重新计时</translation>
    </message>
    <message>
        <source>Resets the time after the timer expires.</source>
        <translation>计时结束后重置时间。</translation>
    </message>
    <message>
        <source>remain open</source>
        <translation>保持打开</translation>
    </message>
    <message>
        <source>The program will remain open after the timer expires.</source>
        <translation>计时结束后程序保持打开。</translation>
    </message>
    <message>
        <source>more time</source>
        <translation>延长时间</translation>
    </message>
    <message>
        <source>A patron may take more time: the minutes below, as many times a run as set.</source>
        <translation>读者可以延长时间：每次延长下方的分钟数，每次使用可延长的次数如所设。</translation>
    </message>
    <message>
        <source>more time: minutes each time</source>
        <translation>延长时间：每次分钟数</translation>
    </message>
    <message>
        <source>minutes each</source>
        <translation>每次分钟</translation>
    </message>
    <message>
        <source>more time: times a run</source>
        <translation>延长时间：每次使用的次数</translation>
    </message>
    <message>
        <source>times a run</source>
        <translation>次/每次使用</translation>
    </message>
    <message>
        <source>clock size</source>
        <translation>时钟大小</translation>
    </message>
    <message>
        <source>The size of the patron's clock; it grows further with the desktop's text size.</source>
        <translation>读者时钟的大小；它还会随桌面的文字大小而变大。</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>extra large</source>
        <translation>特大</translation>
    </message>
    <message>
        <source>Select Sound</source>
        <translation>选择声音</translation>
    </message>
    <message>
        <source>Select Program</source>
        <translation>选择程序</translation>
    </message>
    <message>
        <source>Unable to play the sound!</source>
        <translation>无法播放声音！</translation>
    </message>
    <message>
        <source>Unable to play the sound! No sound file is chosen.</source>
        <translation>无法播放声音！未选择声音文件。</translation>
    </message>
    <message>
        <source>Unable to play the sound! No sound file is chosen. There is no sound output (no sound server is running).</source>
        <translation>无法播放声音！未选择声音文件。没有声音输出（没有运行声音服务器）。</translation>
    </message>
    <message>
        <source>Unable to play the sound! File not found!</source>
        <translation>无法播放声音！找不到文件！</translation>
    </message>
    <message>
        <source>Unable to play the sound! File not found! There is no sound output (no sound server is running).</source>
        <translation>无法播放声音！找不到文件！没有声音输出（没有运行声音服务器）。</translation>
    </message>
    <message>
        <source>Unable to play the sound! There is no sound output (no sound server is running).</source>
        <translation>无法播放声音！没有声音输出（没有运行声音服务器）。</translation>
    </message>
    <message>
        <source>Set Username and Password</source>
        <translation>设置用户名和密码</translation>
    </message>
    <message>
        <source>  Notice!</source>
        <translation>  提示！</translation>
    </message>
    <message>
        <source>  The username and password could not be saved in the folder<byte value="xd"/>
          %1<byte value="xd"/>
  They count until the program ends.</source>
        <translation>  无法将用户名和密码保存到文件夹<byte value="xd"/>
          %1<byte value="xd"/>
  它们在程序结束前有效。</translation>
    </message>
    <message>
        <source>* NOTE *  If you forget, or lose your username and<byte value="xd"/>
   password, end the timer and remove the following folder;<byte value="xd"/>
   the default username and password then count again...<byte value="xd"/>
          %1</source>
        <translation>* 注意 *  如果忘记或丢失用户名和密码，<byte value="xd"/>
   请退出计时器并删除以下文件夹；<byte value="xd"/>
   之后默认用户名和密码重新生效……<byte value="xd"/>
          %1</translation>
    </message>
    <message>
        <source>title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>General Use Policy</source>
        <translation>公共使用守则</translation>
    </message>
    <message>
        <source>policy text</source>
        <translation>守则正文</translation>
    </message>
    <message>
        <source>Customize 95/98 Security</source>
        <translation>自定义 95/98 安全</translation>
    </message>
    <message>
        <source>default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>The settings file "%1" could not be read when the program started, so it is not replaced.</source>
        <translation>程序启动时无法读取设置文件“%1”，因此不会替换该文件。</translation>
    </message>
    <message>
        <source>The folder of the settings file "%1" could not be made.</source>
        <translation>无法创建设置文件“%1”所在的文件夹。</translation>
    </message>
    <message>
        <source>The settings file "%1" could not be saved: %2.</source>
        <translation>无法保存设置文件“%1”：%2。</translation>
    </message>
    <message>
        <source>The settings file "%1" is not a file that can be read, so it is not replaced.</source>
        <translation>设置文件“%1”不是可读取的文件，因此不会被替换。</translation>
    </message>
    <message>
        <source>The settings could not be saved.<byte value="xd"/>
%1<byte value="xd"/>
The settings saved before are kept unchanged.</source>
        <translation>无法保存设置。<byte value="xd"/>
%1<byte value="xd"/>
之前保存的设置保持不变。</translation>
    </message>
    <message>
        <source>The settings file "%1" could not be read: %2.<byte value="xd"/>
Every setting is at its default. The file is left as it is and is not overwritten, so settings changed now are not saved: repair or remove it, then start Kestrix again.</source>
        <translation>无法读取设置文件“%1”：%2。<byte value="xd"/>
所有设置均为默认值。该文件保持原样且不会被覆盖，因此现在更改的设置不会被保存：请修复或删除该文件，然后重新启动 Kestrix。</translation>
    </message>
    <message>
        <source>The settings file was damaged.</source>
        <translation>设置文件已损坏。</translation>
    </message>
    <message>
        <source>The settings file is incomplete.</source>
        <translation>设置文件不完整。</translation>
    </message>
    <message>
        <source>%1 line of it could not be read.</source>
        <translation>其中 %1 行无法读取。</translation>
    </message>
    <message>
        <source>%1 lines of it could not be read.</source>
        <translation>其中 %1 行无法读取。</translation>
    </message>
    <message>
        <source>No saved setting was lost; every setting was kept.</source>
        <translation>没有丢失任何已保存的设置；所有设置均已保留。</translation>
    </message>
    <message>
        <source>%1 of the %2 settings saved in it is lost and back at its default; every other setting was kept.</source>
        <translation>其中保存的 %2 项设置中有 %1 项丢失，已恢复为默认值；其他设置均已保留。</translation>
    </message>
    <message>
        <source>%1 of the %2 settings saved in it are lost and back at their defaults; every other setting was kept.</source>
        <translation>其中保存的 %2 项设置中有 %1 项丢失，已恢复为默认值；其他设置均已保留。</translation>
    </message>
    <message>
        <source>No copy of the damaged file could be kept.</source>
        <translation>无法保留损坏文件的副本。</translation>
    </message>
    <message>
        <source>The damaged file is kept as "%1".</source>
        <translation>损坏的文件已保存为“%1”。</translation>
    </message>
    <message>
        <source>The security settings are not known, so the workstation starts on the lockout screen. Log in, check them and close the administrator area to save them.</source>
        <translation>安全设置未知，因此工作站启动时显示锁定屏幕。请登录、检查设置，然后关闭管理区域以保存。</translation>
    </message>
    <message>
        <source>Sound Files</source>
        <translation>声音文件</translation>
    </message>
    <message>
        <source>Kestrix Help</source>
        <translation>Kestrix 帮助</translation>
    </message>
    <message>
        <source>hrs</source>
        <translation>时</translation>
    </message>
    <message>
        <source>mins</source>
        <translation>分</translation>
    </message>
    <message>
        <source>secs</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>%1 hrs</source>
        <translation>%1 小时</translation>
    </message>
    <message>
        <source>%1 mins</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1 secs</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>The log file "%1" could not be written.<byte value="xd"/>
The run goes on without its log line.</source>
        <translation>无法写入日志文件“%1”。<byte value="xd"/>
本次运行继续，但不记录日志行。</translation>
    </message>
    <message>
        <source>The program of timer %1 is still open. Close it to start another program.</source>
        <translation>计时器 %1 的程序仍处于打开状态。请先关闭它，再启动其他程序。</translation>
    </message>
    <message>
        <source>%1 is still open. Close it to start another program.</source>
        <translation>%1 仍处于打开状态。请先关闭它，再启动其他程序。</translation>
    </message>
    <message>
        <source>The program "%1" of timer %2 could not be started.</source>
        <translation>无法启动计时器 %2 的程序“%1”。</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>所有文件</translation>
    </message>
    <message>
        <source>The help document is not installed.</source>
        <translation>未安装帮助文档。</translation>
    </message>
    <message>
        <source>Starts Kestrix by itself whenever this user signs in to Windows: ticking the box writes the value "Kestrix" under HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Run; clearing it empties the value.</source>
        <translation>每当此用户登录 Windows 时自动启动 Kestrix：勾选此框会在 HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Run 下写入值“Kestrix”；取消勾选则清空该值。</translation>
    </message>
    <message>
        <source>The 95/98 security options need auto start.</source>
        <translation>95/98 安全选项需要自动启动。</translation>
    </message>
    <message>
        <source>  Help</source>
        <translation>  帮助</translation>
    </message>
    <message>
        <source>Kestrix cannot end this session for the next patron: the workstation's guard (kestrix-guard) is not running.</source>
        <translation>Kestrix 无法为下一位读者结束本次会话：本机的守护服务（kestrix-guard）未运行。</translation>
    </message>
    <message>
        <source>There are 60 minutes remaining!</source>
        <translation>还剩 60 分钟！</translation>
    </message>
    <message>
        <source>There are 45 minutes remaining!</source>
        <translation>还剩 45 分钟！</translation>
    </message>
    <message>
        <source>There are 30 minutes remaining!</source>
        <translation>还剩 30 分钟！</translation>
    </message>
    <message>
        <source>+%1 min</source>
        <translation>+%1 分钟</translation>
    </message>
    <message>
        <source>No more time can be given: this timer does not allow it.</source>
        <translation>无法再延长时间：此计时器不允许延长。</translation>
    </message>
    <message>
        <source>No more time can be given: this run has had all the extra time the timer allows.</source>
        <translation>无法再延长时间：本次使用已获得计时器允许的全部额外时间。</translation>
    </message>
    <message>
        <source>No more time can be given: no program of this timer is running.</source>
        <translation>无法再延长时间：此计时器没有正在运行的程序。</translation>
    </message>
    <message>
        <source>Programs I, II, &amp; III.</source>
        <translation>程序 I、II 和 III。</translation>
    </message>
    <message>
        <source>Programs IV, V, &amp; VI.</source>
        <translation>程序 IV、V 和 VI。</translation>
    </message>
    <message>
        <source>You must enter a time in timer %1.</source>
        <translation>请在计时器 %1 中输入时间。</translation>
    </message>
    <message>
        <source>Options %1</source>
        <translation>选项 %1</translation>
    </message>
    <message>
        <source>username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>  Entry!</source>
        <translation>  登录</translation>
    </message>
    <message>
        <source>Either Username or Password is Invalid!</source>
        <translation>用户名或密码无效！</translation>
    </message>
    <message>
        <source>documents</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Disables Documents on Start Menu.</source>
        <translation>在开始菜单中禁用“文档”。</translation>
    </message>
    <message>
        <source>favorites</source>
        <translation>收藏夹</translation>
    </message>
    <message>
        <source>Disables Favorites on Start Menu.</source>
        <translation>在开始菜单中禁用“收藏夹”。</translation>
    </message>
    <message>
        <source>find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Disables Find on Start Menu.</source>
        <translation>在开始菜单中禁用“查找”。</translation>
    </message>
    <message>
        <source>programs</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>Disables Programs on Start Menu.</source>
        <translation>在开始菜单中禁用“程序”。</translation>
    </message>
    <message>
        <source>run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Disables Run on Start Menu.</source>
        <translation>在开始菜单中禁用“运行”。</translation>
    </message>
    <message>
        <source>set taskbar</source>
        <translation>设置任务栏</translation>
    </message>
    <message>
        <source>Disables Set Taskbar on Start Menu.</source>
        <translation>在开始菜单中禁用“设置任务栏”。</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Disables Settings on Start Menu.</source>
        <translation>在开始菜单中禁用“设置”。</translation>
    </message>
    <message>
        <source>right click explore</source>
        <translation>右键资源管理器</translation>
    </message>
    <message>
        <source>Disables Explore on right click menu.</source>
        <translation>在右键菜单中禁用“资源管理器”。</translation>
    </message>
    <message>
        <source>right click find</source>
        <translation>右键查找</translation>
    </message>
    <message>
        <source>Disables Find on right click menu.</source>
        <translation>在右键菜单中禁用“查找”。</translation>
    </message>
    <message>
        <source>right click open</source>
        <translation>右键打开</translation>
    </message>
    <message>
        <source>Disables Open on right click menu.</source>
        <translation>在右键菜单中禁用“打开”。</translation>
    </message>
    <message>
        <source>hide desktop icons</source>
        <translation>隐藏桌面图标</translation>
    </message>
    <message>
        <source>Hides the Desktop Icons.</source>
        <translation>隐藏桌面图标。</translation>
    </message>
    <message>
        <source>hide taskbar</source>
        <translation>隐藏任务栏</translation>
    </message>
    <message>
        <source>Hides the Taskbar.</source>
        <translation>隐藏任务栏。</translation>
    </message>
    <message>
        <source>boot keys</source>
        <translation>启动键</translation>
    </message>
    <message>
        <source>Disables the Boot Keys on startup.</source>
        <translation>在启动时禁用启动键。</translation>
    </message>
    <message>
        <source>MS DOS prompt</source>
        <translation>MS DOS 提示符</translation>
    </message>
    <message>
        <source>Disables MS DOS prompt.</source>
        <translation>禁用 MS DOS 提示符。</translation>
    </message>
    <message>
        <source>MS DOS mode</source>
        <translation>MS DOS 模式</translation>
    </message>
    <message>
        <source>Disables restart in MS DOS mode.</source>
        <translation>禁止重启到 MS DOS 模式。</translation>
    </message>
    <message>
        <source>registry tools</source>
        <translation>注册表工具</translation>
    </message>
    <message>
        <source>Disables registry editing tools.</source>
        <translation>禁用注册表编辑工具。</translation>
    </message>
    <message>
        <source>  The *auto start* checkbox must be checked in<byte value="xd"/>
order to use this feature.  Please refer to the Help<byte value="xd"/>
 section on *95/98 Security* for more information.</source>
        <translation>  必须勾选 *自动启动* 复选框<byte value="xd"/>
才能使用此功能。详情请参阅帮助中的<byte value="xd"/>
 *95/98 安全* 一节。</translation>
    </message>
    <message>
        <source> Click Right Mouse Button </source>
        <translation> 单击鼠标右键 </translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Policy Editor</source>
        <translation>使用守则编辑器</translation>
    </message>
    <message>
        <source>Kestrix, the usage timer for shared workstations. Without options it starts the timer on the desktop.</source>
        <translation>Kestrix，公共计算机的使用计时器。不带选项时在桌面上启动计时器。</translation>
    </message>
    <message>
        <source>Print these options and exit.</source>
        <translation>显示这些选项并退出。</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>显示版本并退出。</translation>
    </message>
    <message>
        <source>Print where the settings, the system-wide settings, the data, the logs, the credentials and the autostart entry of the calling user live, and this program's path, as name=path lines, and exit.</source>
        <translation>显示调用用户的设置、系统级设置、数据、日志、凭据和自动启动项所在的位置，以及本程序的路径，每行一个 name=path，然后退出。</translation>
    </message>
    <message>
        <source>As root: set the administrator's username to USER and a password asked on the terminal, for every user of this machine, in the system's folder (%1), and exit. They alone count while they are there.</source>
        <translation>以 root 身份：为本机所有用户设置管理员用户名 USER，并在终端中输入密码，保存在系统文件夹（%1）中，然后退出。只要它们存在，就只有它们有效。</translation>
    </message>
    <message>
        <source>With --set-system-credentials: read the password from the first line of standard input instead.</source>
        <translation>与 --set-system-credentials 一起使用：改为从标准输入的第一行读取密码。</translation>
    </message>
    <message>
        <source>Write a report of the time used by timed runs (per day, hour, program and machine) from the usage file in the data folder, and exit.</source>
        <translation>根据数据文件夹中的使用文件，写出计时运行所用时间的报告（按日、小时、程序和机器），然后退出。</translation>
    </message>
    <message>
        <source>With --usage-report: read this machine's journal instead.</source>
        <translation>与 --usage-report 一起使用：改为读取本机的 journal。</translation>
    </message>
    <message>
        <source>With --usage-report: read the journal files in DIR (a log collector's) instead.</source>
        <translation>与 --usage-report 一起使用：改为读取 DIR 中的 journal 文件（日志收集器的文件）。</translation>
    </message>
    <message>
        <source>With --usage-report: read the usage file PATH instead.</source>
        <translation>与 --usage-report 一起使用：改为读取使用文件 PATH。</translation>
    </message>
    <message>
        <source>With --usage-report: count from DATE on (2026-12-01 or 2026-12-01T08:00, each machine's local time).</source>
        <translation>与 --usage-report 一起使用：从 DATE 起统计（2026-12-01 或 2026-12-01T08:00，各机器的本地时间）。</translation>
    </message>
    <message>
        <source>With --usage-report: count until DATE (a day counts to its end).</source>
        <translation>与 --usage-report 一起使用：统计到 DATE 为止（当天计到结束）。</translation>
    </message>
    <message>
        <source>With --usage-report: csv (the default) or html (one page with charts).</source>
        <translation>与 --usage-report 一起使用：csv（默认）或 html（一个带图表的页面）。</translation>
    </message>
    <message>
        <source>With --usage-report: write the report to FILE instead of standard output.</source>
        <translation>与 --usage-report 一起使用：将报告写入 FILE，而不是标准输出。</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>用法：%1 [选项]</translation>
    </message>
    <message>
        <source>Usage file %1</source>
        <translation>使用记录文件 %1</translation>
    </message>
    <message>
        <source>This machine's journal</source>
        <translation>本机的系统日志</translation>
    </message>
    <message>
        <source>Journal files in %1</source>
        <translation>%1 中的系统日志文件</translation>
    </message>
    <message>
        <source>&lt;b&gt;auto start&lt;/b&gt;&lt;p&gt;Starts Kestrix by itself whenever this user logs in to the desktop.&lt;/p&gt;&lt;p&gt;On Linux, ticking the box writes an autostart entry, &lt;tt&gt;~/.config/autostart/kestrix.desktop&lt;/tt&gt;, that desktops following the XDG rules (GNOME, KDE Plasma, Xfce, MATE, Cinnamon, LXQt) read at login. Clearing the box turns the entry off; the file stays, marked hidden.&lt;/p&gt;&lt;p&gt;The &lt;b&gt;95/98 security&lt;/b&gt; options need auto start.&lt;/p&gt;</source>
        <translation>&lt;b&gt;自动启动&lt;/b&gt;&lt;p&gt;每当此用户登录桌面时自动启动 Kestrix。&lt;/p&gt;&lt;p&gt;在 Linux 上，勾选此框会写入自动启动项 &lt;tt&gt;~/.config/autostart/kestrix.desktop&lt;/tt&gt;，遵循 XDG 规范的桌面（GNOME、KDE Plasma、Xfce、MATE、Cinnamon、LXQt）会在登录时读取它。取消勾选会关闭该项；文件保留，并标记为隐藏。&lt;/p&gt;&lt;p&gt;&lt;b&gt;95/98 安全&lt;/b&gt;选项需要自动启动。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Installed applications:</source>
        <translation>已安装的应用(&amp;I)：</translation>
    </message>
    <message>
        <source>Installed applications</source>
        <translation>已安装的应用</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>浏览(&amp;B)...</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>周一</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>周二</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>周三</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>周四</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>周五</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>周六</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>周日</translation>
    </message>
    <message>
        <source>1 more minute</source>
        <translation>再加 1 分钟</translation>
    </message>
    <message>
        <source>%1 more minutes</source>
        <translation>再加 %1 分钟</translation>
    </message>
    <message>
        <source>Too many failed logins. Try again in %1 second.</source>
        <translation>登录失败次数过多。请在 %1 秒后重试。</translation>
    </message>
    <message>
        <source>Too many failed logins. Try again in %1 seconds.</source>
        <translation>登录失败次数过多。请在 %1 秒后重试。</translation>
    </message>
    <message>
        <source>The administrator's username and password are kept by the system and checked by kestrix-guard, which cannot check them now:<byte value="xd"/>
%1.<byte value="xd"/>
Nobody can log in until it can. The system administrator starts it with<byte value="xd"/>
          sudo systemctl start kestrix-guard</source>
        <translation>管理员的用户名和密码由系统保管，并由 kestrix-guard 检查，但它现在无法检查：<byte value="xd"/>
%1。<byte value="xd"/>
在它恢复之前，任何人都无法登录。系统管理员可用以下命令启动它：<byte value="xd"/>
          sudo systemctl start kestrix-guard</translation>
    </message>
    <message>
        <source>Enter with the following username and password:<byte value="xd"/>
<byte value="xd"/>
          Username:  %1<byte value="xd"/>
          Password:  %2<byte value="xd"/>
<byte value="xd"/>
Upon entry to the Admin area, please change<byte value="xd"/>
these values by clicking the *password* button.</source>
        <translation>请使用以下用户名和密码登录：<byte value="xd"/>
<byte value="xd"/>
          用户名：  %1<byte value="xd"/>
          密码：  %2<byte value="xd"/>
<byte value="xd"/>
进入管理区域后，请点击 *密码* 按钮<byte value="xd"/>
更改这些值。</translation>
    </message>
    <message>
        <source>* NOTE *  The username and password are set by the system<byte value="xd"/>
   administrator in<byte value="xd"/>
          %1<byte value="xd"/>
   and cannot be changed here; change them with<byte value="xd"/>
          sudo kestrix --set-system-credentials USER</source>
        <translation>* 注意 *  用户名和密码由系统管理员设置，保存在<byte value="xd"/>
   <byte value="xd"/>
          %1<byte value="xd"/>
   此处无法更改；请使用以下命令更改：<byte value="xd"/>
          sudo kestrix --set-system-credentials USER</translation>
    </message>
    <message>
        <source>The administrator's username and password could not be read:<byte value="xd"/>
%1.<byte value="xd"/>
Nobody can log in until they are reset. They are the system's, kept in<byte value="xd"/>
          %2<byte value="xd"/>
The system administrator resets them with<byte value="xd"/>
          sudo kestrix --set-system-credentials USER</source>
        <translation>无法读取管理员用户名和密码：<byte value="xd"/>
%1。<byte value="xd"/>
在重新设置之前，任何人都无法登录。它们属于系统，保存在<byte value="xd"/>
          %2<byte value="xd"/>
系统管理员可使用以下命令重新设置：<byte value="xd"/>
          sudo kestrix --set-system-credentials USER</translation>
    </message>
    <message>
        <source>The administrator's username and password could not be read:<byte value="xd"/>
%1.<byte value="xd"/>
Nobody can log in until they are reset. To reset them, end Kestrix, remove the folder<byte value="xd"/>
          %2<byte value="xd"/>
and start Kestrix again: the first-entry username and password then count until they are changed.</source>
        <translation>无法读取管理员用户名和密码：<byte value="xd"/>
%1。<byte value="xd"/>
在重新设置之前，任何人都无法登录。要重新设置，请退出 Kestrix，删除文件夹<byte value="xd"/>
          %2<byte value="xd"/>
然后重新启动 Kestrix：首次登录用的用户名和密码将一直有效，直到被更改。</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 小时 %2 分钟</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1: %2 minutes</source>
        <translation>%1：%2 分钟</translation>
    </message>
    <message>
        <source>Minutes used per day</source>
        <translation>每天使用的分钟数</translation>
    </message>
    <message>
        <source>Minutes used per hour of the day</source>
        <translation>每天各小时使用的分钟数</translation>
    </message>
    <message>
        <source>Minutes used per weekday and hour</source>
        <translation>按星期和小时统计的使用分钟数</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>使用次数</translation>
    </message>
    <message>
        <source>time ran out</source>
        <translation>时间已到</translation>
    </message>
    <message>
        <source>program closed early</source>
        <translation>程序提前关闭</translation>
    </message>
    <message>
        <source>program could not start</source>
        <translation>程序无法启动</translation>
    </message>
    <message>
        <source>Kestrix or the session ended</source>
        <translation>Kestrix 或会话已结束</translation>
    </message>
    <message>
        <source>all recorded time</source>
        <translation>全部记录时间</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>至 %1（含）</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>至 %1</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>自 %1</translation>
    </message>
    <message>
        <source>Kestrix usage report</source>
        <translation>Kestrix 使用报告</translation>
    </message>
    <message>
        <source>%1 run, %2 used.</source>
        <translation>共使用 %1 次，合计 %2。</translation>
    </message>
    <message>
        <source>%1 runs, %2 used.</source>
        <translation>共使用 %1 次，合计 %2。</translation>
    </message>
    <message>
        <source>No runs were recorded in this period.</source>
        <translation>此期间没有使用记录。</translation>
    </message>
    <message>
        <source>Per program</source>
        <translation>按程序</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>Per machine</source>
        <translation>按计算机</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>计算机</translation>
    </message>
    <message>
        <source>How runs ended</source>
        <translation>使用的结束方式</translation>
    </message>
    <message>
        <source>End</source>
        <translation>结束方式</translation>
    </message>
    <message>
        <source>Nothing was skipped.</source>
        <translation>没有跳过任何内容。</translation>
    </message>
    <message>
        <source>Skipped %1 line or entry:</source>
        <translation>跳过了 %1 行或条目：</translation>
    </message>
    <message>
        <source>Skipped %1 lines or entries:</source>
        <translation>跳过了 %1 行或条目：</translation>
    </message>
</context>
</TS>
