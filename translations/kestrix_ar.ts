<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Kestrix</name>
    <message>
        <source>The system administrator sets this for every user of this computer.</source>
        <translation>يحدّد مدير النظام هذا الإعداد لكل مستخدمي هذا الحاسوب.</translation>
    </message>
    <message>
        <source>About Kestrix</source>
        <translation>حول Kestrix</translation>
    </message>
    <message>
        <source>A usage timer for shared workstations.
Version 1.0</source>
        <translation>مؤقّت استخدام لمحطات العمل المشتركة.
الإصدار 1.0</translation>
    </message>
    <message>
        <source>close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Kestrix logo</source>
        <translation>شعار Kestrix</translation>
    </message>
    <message>
        <source>a usage timer by the Kestrix team</source>
        <translation>مؤقّت استخدام من فريق Kestrix</translation>
    </message>
    <message>
        <source>program %1</source>
        <translation>البرنامج %1</translation>
    </message>
    <message>
        <source>programs I, II and III</source>
        <translation>البرامج I وII وIII</translation>
    </message>
    <message>
        <source>programs IV, V and VI</source>
        <translation>البرامج IV وV وVI</translation>
    </message>
    <message>
        <source>start</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>admin</source>
        <translation>الإدارة</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>message</source>
        <translation>رسالة</translation>
    </message>
    <message>
        <source>time remaining</source>
        <translation>الوقت المتبقي</translation>
    </message>
    <message>
        <source>There are 15 minutes remaining!</source>
        <translation>تبقّت 15 دقيقة!</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>timers</source>
        <translation>المؤقّتات</translation>
    </message>
    <message>
        <source>timer %1</source>
        <translation>المؤقّت %1</translation>
    </message>
    <message>
        <source>options</source>
        <translation>خيارات</translation>
    </message>
    <message>
        <source>security</source>
        <translation>الأمان</translation>
    </message>
    <message>
        <source>auto start</source>
        <translation>بدء تلقائي</translation>
    </message>
    <message>
        <source>Automatically starts with Windows.</source>
        <translation>يبدأ تلقائيًا مع Windows.</translation>
    </message>
    <message>
        <source>disable keys</source>
        <translation>تعطيل المفاتيح</translation>
    </message>
    <message>
        <source>Disables Keys (ctrl-alt-del, alt-tab, ctrl-esc, etc.) in Windows 95, &amp; 98.</source>
        <translation>يعطّل المفاتيح (Ctrl-Alt-Del وAlt-Tab وCtrl-Esc وغيرها) في Windows 95 و98.</translation>
    </message>
    <message>
        <source>lockout screen</source>
        <translation>شاشة القفل</translation>
    </message>
    <message>
        <source>Activates the lockout screen when the timer expires.</source>
        <translation>يعرض شاشة القفل عند انتهاء الوقت.</translation>
    </message>
    <message>
        <source>Initiates security features in Windows 95, &amp; 98.</source>
        <translation>يفعّل ميزات الأمان في Windows 95 و98.</translation>
    </message>
    <message>
        <source>95/98 security</source>
        <translation>أمان 95/98</translation>
    </message>
    <message>
        <source>NT security</source>
        <translation>أمان NT</translation>
    </message>
    <message>
        <source>Unable to End Task through NT Task Manager (ctrl-alt-del).</source>
        <translation>يمنع إنهاء المهمة من مدير مهام NT (Ctrl-Alt-Del).</translation>
    </message>
    <message>
        <source>about</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>logs</source>
        <translation>السجلات</translation>
    </message>
    <message>
        <source>password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>policy</source>
        <translation>السياسة</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>close admin</source>
        <translation>إغلاق الإدارة</translation>
    </message>
    <message>
        <source>exit timer</source>
        <translation>إنهاء المؤقّت</translation>
    </message>
    <message>
        <source>next patron</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Ends this session: the workstation is made ready for the next patron.</source>
        <translation>ينهي هذه الجلسة: تُهيَّأ محطة العمل للمستخدم التالي.</translation>
    </message>
    <message>
        <source>language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>The language of the windows for every patron; each patron may pick another.</source>
        <translation>لغة النوافذ لكل المستخدمين؛ ويمكن لكل مستخدم اختيار لغة أخرى.</translation>
    </message>
    <message>
        <source>site language</source>
        <translation>لغة الموقع</translation>
    </message>
    <message>
        <source>desktop</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Lockout Screen</source>
        <translation>شاشة القفل</translation>
    </message>
    <message>
        <source>Please contact the System
Administrator for access!</source>
        <translation>يُرجى مراجعة مدير النظام
للحصول على إذن الدخول!</translation>
    </message>
    <message>
        <source>Admin Login</source>
        <translation>دخول الإدارة</translation>
    </message>
    <message>
        <source>enter</source>
        <translation>دخول</translation>
    </message>
    <message>
        <source>Logs I</source>
        <translation>السجلات I</translation>
    </message>
    <message>
        <source>logs %1</source>
        <translation>السجلات %1</translation>
    </message>
    <message>
        <source>total entries</source>
        <translation>مجموع الإدخالات</translation>
    </message>
    <message>
        <source>update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Logs %1</source>
        <translation>السجلات %1</translation>
    </message>
    <message>
        <source>The log file "%1" could not be read.</source>
        <translation>تعذّرت قراءة ملف السجل "%1".</translation>
    </message>
    <message>
        <source>  Error!</source>
        <translation>  خطأ!</translation>
    </message>
    <message>
        <source>The log file "%1" could not be removed.</source>
        <translation>تعذّر حذف ملف السجل "%1".</translation>
    </message>
    <message>
        <source>Custom Message I</source>
        <translation>رسالة مخصّصة I</translation>
    </message>
    <message>
        <source>custom message %1</source>
        <translation>الرسالة المخصّصة %1</translation>
    </message>
    <message>
        <source>This program will close in 5:00 minutes, please finish <byte value="xd"/>
your work, and if you would like to print before the <byte value="xd"/>
program exits, please do so now.<byte value="xd"/>
</source>
        <translation>سيُغلق هذا البرنامج بعد 5:00 دقائق، فيُرجى إنهاء <byte value="xd"/>
عملك، وإن أردت الطباعة قبل أن <byte value="xd"/>
يُغلق البرنامج فاطبع الآن.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Enter text here!<byte value="xd"/>
</source>
        <translation>اكتب النص هنا!<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Custom Message %1</source>
        <translation>رسالة مخصّصة %1</translation>
    </message>
    <message>
        <source>Mute Sound</source>
        <translation>كتم الصوت</translation>
    </message>
    <message>
        <source>mute sound</source>
        <translation>كتم الصوت</translation>
    </message>
    <message>
        <source>mute message</source>
        <translation>كتم صوت التنبيه</translation>
    </message>
    <message>
        <source>clear on exit</source>
        <translation>مسح عند الخروج</translation>
    </message>
    <message>
        <source>  The *mute sound* checkbox must be checked.</source>
        <translation>  يجب تحديد مربّع *كتم الصوت*.</translation>
    </message>
    <message>
        <source>Options I</source>
        <translation>الخيارات I</translation>
    </message>
    <message>
        <source>program</source>
        <translation>البرنامج</translation>
    </message>
    <message>
        <source>browse</source>
        <translation>استعراض</translation>
    </message>
    <message>
        <source>program title</source>
        <translation>عنوان البرنامج</translation>
    </message>
    <message>
        <source>activate</source>
        <translation>تفعيل</translation>
    </message>
    <message>
        <source>custom notify</source>
        <translation>تنبيه مخصّص</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>play</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>notify</source>
        <translation>التنبيهات</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 دقيقة</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 دقيقة</translation>
    </message>
    <message>
        <source>45 minutes</source>
        <translation>45 دقيقة</translation>
    </message>
    <message>
        <source>60 minutes</source>
        <translation>60 دقيقة</translation>
    </message>
    <message>
        <source>timer restart</source>
        <translation>إعادة المؤقّت</translation>
    </message>
    <message>
        <source>Resets the time after the timer expires.</source>
        <translation>يعيد ضبط الوقت بعد انتهاء المؤقّت.</translation>
    </message>
    <message>
        <source>remain open</source>
        <translation>يبقى مفتوحًا</translation>
    </message>
    <message>
        <source>The program will remain open after the timer expires.</source>
        <translation>يبقى البرنامج مفتوحًا بعد انتهاء المؤقّت.</translation>
    </message>
    <message>
        <source>more time</source>
        <translation>وقت إضافي</translation>
    </message>
    <message>
        <source>A patron may take more time: the minutes below, as many times a run as set.</source>
        <translation>يمكن للمستخدم أخذ وقت إضافي: الدقائق أدناه، بعدد المرات المحدد في كل جلسة.</translation>
    </message>
    <message>
        <source>more time: minutes each time</source>
        <translation>وقت إضافي: الدقائق في كل مرة</translation>
    </message>
    <message>
        <source>minutes each</source>
        <translation>دقائق لكل مرة</translation>
    </message>
    <message>
        <source>more time: times a run</source>
        <translation>وقت إضافي: عدد المرات في الجلسة</translation>
    </message>
    <message>
        <source>times a run</source>
        <translation>مرات</translation>
    </message>
    <message>
        <source>clock size</source>
        <translation>حجم الساعة</translation>
    </message>
    <message>
        <source>The size of the patron's clock; it grows further with the desktop's text size.</source>
        <translation>حجم ساعة المستخدم؛ ويكبر أيضًا مع حجم نص سطح المكتب.</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>عادي</translation>
    </message>
    <message>
        <source>large</source>
        <translation>كبير</translation>
    </message>
    <message>
        <source>extra large</source>
        <translation>كبير جدًا</translation>
    </message>
    <message>
        <source>Select Sound</source>
        <translation>اختيار صوت</translation>
    </message>
    <message>
        <source>Select Program</source>
        <translation>اختيار برنامج</translation>
    </message>
    <message>
        <source>Unable to play the sound!</source>
        <translation>تعذّر تشغيل الصوت!</translation>
    </message>
    <message>
        <source>Unable to play the sound! No sound file is chosen.</source>
        <translation>تعذّر تشغيل الصوت! لم يُختر ملف صوت.</translation>
    </message>
    <message>
        <source>Unable to play the sound! No sound file is chosen. There is no sound output (no sound server is running).</source>
        <translation>تعذّر تشغيل الصوت! لم يُختر ملف صوت. لا يوجد مخرج صوت (لا يعمل أي خادم صوت).</translation>
    </message>
    <message>
        <source>Unable to play the sound! File not found!</source>
        <translation>تعذّر تشغيل الصوت! الملف غير موجود!</translation>
    </message>
    <message>
        <source>Unable to play the sound! File not found! There is no sound output (no sound server is running).</source>
        <translation>تعذّر تشغيل الصوت! الملف غير موجود! لا يوجد مخرج صوت (لا يعمل أي خادم صوت).</translation>
    </message>
    <message>
        <source>Unable to play the sound! There is no sound output (no sound server is running).</source>
        <translation>تعذّر تشغيل الصوت! لا يوجد مخرج صوت (لا يعمل أي خادم صوت).</translation>
    </message>
    <message>
        <source>Set Username and Password</source>
        <translation>تعيين اسم المستخدم وكلمة المرور</translation>
    </message>
    <message>
        <source>  Notice!</source>
        <translation>  تنبيه!</translation>
    </message>
    <message>
        <source>  The username and password could not be saved in the folder<byte value="xd"/>
          %1<byte value="xd"/>
  They count until the program ends.</source>
        <translation>  تعذّر حفظ اسم المستخدم وكلمة المرور في المجلد<byte value="xd"/>
          %1<byte value="xd"/>
  ويبقيان ساريين حتى ينتهي البرنامج.</translation>
    </message>
    <message>
        <source>* NOTE *  If you forget, or lose your username and<byte value="xd"/>
   password, end the timer and remove the following folder;<byte value="xd"/>
   the default username and password then count again...<byte value="xd"/>
          %1</source>
        <translation>* ملاحظة *  إذا نسيت اسم المستخدم أو كلمة المرور أو فقدتهما،<byte value="xd"/>
   فأنهِ المؤقّت واحذف المجلد التالي؛<byte value="xd"/>
   عندها يعود اسم المستخدم وكلمة المرور الافتراضيان...<byte value="xd"/>
          %1</translation>
    </message>
    <message>
        <source>title</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>General Use Policy</source>
        <translation>سياسة الاستخدام العامة</translation>
    </message>
    <message>
        <source>policy text</source>
        <translation>نص السياسة</translation>
    </message>
    <message>
        <source>Customize 95/98 Security</source>
        <translation>تخصيص أمان 95/98</translation>
    </message>
    <message>
        <source>default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>The settings file "%1" could not be read when the program started, so it is not replaced.</source>
        <translation>تعذّرت قراءة ملف الإعدادات "%1" عند بدء البرنامج، لذا لن يُستبدل.</translation>
    </message>
    <message>
        <source>The folder of the settings file "%1" could not be made.</source>
        <translation>تعذّر إنشاء مجلد ملف الإعدادات "%1".</translation>
    </message>
    <message>
        <source>The settings file "%1" could not be saved: %2.</source>
        <translation>تعذّر حفظ ملف الإعدادات "%1": %2.</translation>
    </message>
    <message>
        <source>The settings file "%1" is not a file that can be read, so it is not replaced.</source>
        <translation>ملف الإعدادات "%1" ليس ملفًا يمكن قراءته، لذلك لن يُستبدل.</translation>
    </message>
    <message>
        <source>The settings could not be saved.<byte value="xd"/>
%1<byte value="xd"/>
The settings saved before are kept unchanged.</source>
        <translation>تعذّر حفظ الإعدادات.<byte value="xd"/>
%1<byte value="xd"/>
تبقى الإعدادات المحفوظة من قبل دون تغيير.</translation>
    </message>
    <message>
        <source>The settings file "%1" could not be read: %2.<byte value="xd"/>
Every setting is at its default. The file is left as it is and is not overwritten, so settings changed now are not saved: repair or remove it, then start Kestrix again.</source>
        <translation>تعذّرت قراءة ملف الإعدادات "%1": %2.<byte value="xd"/>
كل الإعدادات على قيمها الافتراضية. يبقى الملف كما هو ولا يُكتب فوقه، لذا لن تُحفظ الإعدادات التي تغيّرها الآن: أصلِح الملف أو احذفه، ثم شغّل Kestrix من جديد.</translation>
    </message>
    <message>
        <source>The settings file was damaged.</source>
        <translation>كان ملف الإعدادات تالفًا.</translation>
    </message>
    <message>
        <source>The settings file is incomplete.</source>
        <translation>ملف الإعدادات غير مكتمل.</translation>
    </message>
    <message>
        <source>%1 line of it could not be read.</source>
        <translation>تعذّرت قراءة %1 سطر منه.</translation>
    </message>
    <message>
        <source>%1 lines of it could not be read.</source>
        <translation>تعذّرت قراءة %1 من أسطره.</translation>
    </message>
    <message>
        <source>No saved setting was lost; every setting was kept.</source>
        <translation>لم يُفقد أي إعداد محفوظ؛ بقيت كل الإعدادات.</translation>
    </message>
    <message>
        <source>%1 of the %2 settings saved in it is lost and back at its default; every other setting was kept.</source>
        <translation>فُقد %1 من أصل %2 إعدادًا محفوظًا فيه وعاد إلى قيمته الافتراضية؛ وبقيت سائر الإعدادات.</translation>
    </message>
    <message>
        <source>%1 of the %2 settings saved in it are lost and back at their defaults; every other setting was kept.</source>
        <translation>فُقد %1 من أصل %2 إعدادًا محفوظًا فيه وعادت إلى قيمها الافتراضية؛ وبقيت سائر الإعدادات.</translation>
    </message>
    <message>
        <source>No copy of the damaged file could be kept.</source>
        <translation>تعذّر الاحتفاظ بنسخة من الملف التالف.</translation>
    </message>
    <message>
        <source>The damaged file is kept as "%1".</source>
        <translation>حُفظ الملف التالف باسم "%1".</translation>
    </message>
    <message>
        <source>The security settings are not known, so the workstation starts on the lockout screen. Log in, check them and close the administrator area to save them.</source>
        <translation>إعدادات الأمان غير معروفة، لذا تبدأ محطة العمل على شاشة القفل. سجّل الدخول وراجعها ثم أغلق منطقة الإدارة لحفظها.</translation>
    </message>
    <message>
        <source>Sound Files</source>
        <translation>ملفات الصوت</translation>
    </message>
    <message>
        <source>Kestrix Help</source>
        <translation>مساعدة Kestrix</translation>
    </message>
    <message>
        <source>hrs</source>
        <translation>ساعة</translation>
    </message>
    <message>
        <source>mins</source>
        <translation>دقيقة</translation>
    </message>
    <message>
        <source>secs</source>
        <translation>ثانية</translation>
    </message>
    <message>
        <source>%1 hrs</source>
        <translation>%1 ساعات</translation>
    </message>
    <message>
        <source>%1 mins</source>
        <translation>%1 دقائق</translation>
    </message>
    <message>
        <source>%1 secs</source>
        <translation>%1 ثوانٍ</translation>
    </message>
    <message>
        <source>The log file "%1" could not be written.<byte value="xd"/>
The run goes on without its log line.</source>
        <translation>تعذّرت الكتابة في ملف السجل "%1".<byte value="xd"/>
يستمر التشغيل دون سطره في السجل.</translation>
    </message>
    <message>
        <source>The program of timer %1 is still open. Close it to start another program.</source>
        <translation>برنامج المؤقّت %1 ما زال مفتوحًا. أغلقه لتشغيل برنامج آخر.</translation>
    </message>
    <message>
        <source>%1 is still open. Close it to start another program.</source>
        <translation>%1 ما زال مفتوحًا. أغلقه لتشغيل برنامج آخر.</translation>
    </message>
    <message>
        <source>The program "%1" of timer %2 could not be started.</source>
        <translation>تعذّر تشغيل البرنامج "%1" الخاص بالمؤقّت %2.</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>البرامج</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>كل الملفات</translation>
    </message>
    <message>
        <source>The help document is not installed.</source>
        <translation>مستند المساعدة غير مثبّت.</translation>
    </message>
    <message>
        <source>Starts Kestrix by itself whenever this user signs in to Windows: ticking the box writes the value "Kestrix" under HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Run; clearing it empties the value.</source>
        <translation>يبدأ Kestrix تلقائيًا كلما سجّل هذا المستخدم الدخول إلى Windows: تحديد المربع يكتب القيمة "Kestrix" تحت HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Run، وإلغاء تحديده يفرّغ القيمة.</translation>
    </message>
    <message>
        <source>The 95/98 security options need auto start.</source>
        <translation>خيارات أمان 95/98 تحتاج إلى البدء التلقائي.</translation>
    </message>
    <message>
        <source>  Help</source>
        <translation>  مساعدة</translation>
    </message>
    <message>
        <source>Kestrix cannot end this session for the next patron: the workstation's guard (kestrix-guard) is not running.</source>
        <translation>لا يستطيع Kestrix إنهاء هذه الجلسة للمستخدم التالي: خدمة الحماية في محطة العمل (kestrix-guard) لا تعمل.</translation>
    </message>
    <message>
        <source>There are 60 minutes remaining!</source>
        <translation>تبقّت 60 دقيقة!</translation>
    </message>
    <message>
        <source>There are 45 minutes remaining!</source>
        <translation>تبقّت 45 دقيقة!</translation>
    </message>
    <message>
        <source>There are 30 minutes remaining!</source>
        <translation>تبقّت 30 دقيقة!</translation>
    </message>
    <message>
        <source>+%1 min</source>
        <translation>+%1 د</translation>
    </message>
    <message>
        <source>No more time can be given: this timer does not allow it.</source>
        <translation>لا يمكن منح وقت إضافي: هذا المؤقت لا يسمح بذلك.</translation>
    </message>
    <message>
        <source>No more time can be given: this run has had all the extra time the timer allows.</source>
        <translation>لا يمكن منح وقت إضافي: حصلت هذه الجلسة على كل الوقت الإضافي الذي يسمح به المؤقت.</translation>
    </message>
    <message>
        <source>No more time can be given: no program of this timer is running.</source>
        <translation>لا يمكن منح وقت إضافي: لا يعمل أي برنامج لهذا المؤقت.</translation>
    </message>
    <message>
        <source>Programs I, II, &amp; III.</source>
        <translation>البرامج I وII وIII.</translation>
    </message>
    <message>
        <source>Programs IV, V, &amp; VI.</source>
        <translation>البرامج IV وV وVI.</translation>
    </message>
    <message>
        <source>You must enter a time in timer %1.</source>
        <translation>يجب إدخال وقت في المؤقّت %1.</translation>
    </message>
    <message>
        <source>Options %1</source>
        <translation>الخيارات %1</translation>
    </message>
    <message>
        <source>username</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>  Entry!</source>
        <translation>  الدخول!</translation>
    </message>
    <message>
        <source>Either Username or Password is Invalid!</source>
        <translation>اسم المستخدم أو كلمة المرور غير صحيحة!</translation>
    </message>
    <message>
        <source>documents</source>
        <translation>المستندات</translation>
    </message>
    <message>
        <source>Disables Documents on Start Menu.</source>
        <translation>يعطّل المستندات في قائمة ابدأ.</translation>
    </message>
    <message>
        <source>favorites</source>
        <translation>المفضلة</translation>
    </message>
    <message>
        <source>Disables Favorites on Start Menu.</source>
        <translation>يعطّل المفضلة في قائمة ابدأ.</translation>
    </message>
    <message>
        <source>find</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Disables Find on Start Menu.</source>
        <translation>يعطّل البحث في قائمة ابدأ.</translation>
    </message>
    <message>
        <source>programs</source>
        <translation>البرامج</translation>
    </message>
    <message>
        <source>Disables Programs on Start Menu.</source>
        <translation>يعطّل البرامج في قائمة ابدأ.</translation>
    </message>
    <message>
        <source>run</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Disables Run on Start Menu.</source>
        <translation>يعطّل تشغيل في قائمة ابدأ.</translation>
    </message>
    <message>
        <source>set taskbar</source>
        <translation>إعداد شريط المهام</translation>
    </message>
    <message>
        <source>Disables Set Taskbar on Start Menu.</source>
        <translation>يعطّل إعداد شريط المهام في قائمة ابدأ.</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Disables Settings on Start Menu.</source>
        <translation>يعطّل الإعدادات في قائمة ابدأ.</translation>
    </message>
    <message>
        <source>right click explore</source>
        <translation>استكشاف بالنقر الأيمن</translation>
    </message>
    <message>
        <source>Disables Explore on right click menu.</source>
        <translation>يعطّل استكشاف في قائمة النقر الأيمن.</translation>
    </message>
    <message>
        <source>right click find</source>
        <translation>بحث بالنقر الأيمن</translation>
    </message>
    <message>
        <source>Disables Find on right click menu.</source>
        <translation>يعطّل بحث في قائمة النقر الأيمن.</translation>
    </message>
    <message>
        <source>right click open</source>
        <translation>فتح بالنقر الأيمن</translation>
    </message>
    <message>
        <source>Disables Open on right click menu.</source>
        <translation>يعطّل فتح في قائمة النقر الأيمن.</translation>
    </message>
    <message>
        <source>hide desktop icons</source>
        <translation>إخفاء أيقونات سطح المكتب</translation>
    </message>
    <message>
        <source>Hides the Desktop Icons.</source>
        <translation>يخفي أيقونات سطح المكتب.</translation>
    </message>
    <message>
        <source>hide taskbar</source>
        <translation>إخفاء شريط المهام</translation>
    </message>
    <message>
        <source>Hides the Taskbar.</source>
        <translation>يخفي شريط المهام.</translation>
    </message>
    <message>
        <source>boot keys</source>
        <translation>مفاتيح الإقلاع</translation>
    </message>
    <message>
        <source>Disables the Boot Keys on startup.</source>
        <translation>يعطّل مفاتيح الإقلاع عند بدء التشغيل.</translation>
    </message>
    <message>
        <source>MS DOS prompt</source>
        <translation>موجّه MS DOS</translation>
    </message>
    <message>
        <source>Disables MS DOS prompt.</source>
        <translation>يعطّل موجّه MS DOS.</translation>
    </message>
    <message>
        <source>MS DOS mode</source>
        <translation>وضع MS DOS</translation>
    </message>
    <message>
        <source>Disables restart in MS DOS mode.</source>
        <translation>يعطّل إعادة التشغيل في وضع MS DOS.</translation>
    </message>
    <message>
        <source>registry tools</source>
        <translation>أدوات السجل</translation>
    </message>
    <message>
        <source>Disables registry editing tools.</source>
        <translation>يعطّل أدوات تحرير سجل النظام.</translation>
    </message>
    <message>
        <source>  The *auto start* checkbox must be checked in<byte value="xd"/>
order to use this feature.  Please refer to the Help<byte value="xd"/>
 section on *95/98 Security* for more information.</source>
        <translation>  يجب تحديد مربّع *بدء تلقائي* لاستخدام<byte value="xd"/>
هذه الميزة. راجع في المساعدة<byte value="xd"/>
 قسم *أمان 95/98* لمزيد من المعلومات.</translation>
    </message>
    <message>
        <source> Click Right Mouse Button </source>
        <translation> انقر بزر الفأرة الأيمن </translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Policy Editor</source>
        <translation>محرّر السياسة</translation>
    </message>
    <message>
        <source>Kestrix, the usage timer for shared workstations. Without options it starts the timer on the desktop.</source>
        <translation>Kestrix، مؤقّت الاستخدام لمحطات العمل المشتركة. من غير خيارات يبدأ المؤقّت على سطح المكتب.</translation>
    </message>
    <message>
        <source>Print these options and exit.</source>
        <translation>اطبع هذه الخيارات ثم اخرج.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>اطبع الإصدار ثم اخرج.</translation>
    </message>
    <message>
        <source>Print where the settings, the system-wide settings, the data, the logs, the credentials and the autostart entry of the calling user live, and this program's path, as name=path lines, and exit.</source>
        <translation>اطبع أماكن الإعدادات والإعدادات العامة للنظام والبيانات والسجلات وبيانات الدخول ومدخل البدء التلقائي للمستخدم الحالي، ومسار هذا البرنامج، في أسطر name=path، ثم اخرج.</translation>
    </message>
    <message>
        <source>As root: set the administrator's username to USER and a password asked on the terminal, for every user of this machine, in the system's folder (%1), and exit. They alone count while they are there.</source>
        <translation>بصلاحية root: عيّن اسم مستخدم الإدارة إلى USER وكلمة مرور تُطلب في الطرفية، لكل مستخدمي هذا الجهاز، في مجلد النظام (%1)، ثم اخرج. ما دامت هناك فهي وحدها المعتمدة.</translation>
    </message>
    <message>
        <source>With --set-system-credentials: read the password from the first line of standard input instead.</source>
        <translation>مع --set-system-credentials: اقرأ كلمة المرور من السطر الأول للإدخال القياسي بدلًا من ذلك.</translation>
    </message>
    <message>
        <source>Write a report of the time used by timed runs (per day, hour, program and machine) from the usage file in the data folder, and exit.</source>
        <translation>اكتب تقريرًا عن الوقت الذي استهلكته التشغيلات المؤقّتة (حسب اليوم والساعة والبرنامج والجهاز) من ملف الاستخدام في مجلد البيانات، ثم اخرج.</translation>
    </message>
    <message>
        <source>With --usage-report: read this machine's journal instead.</source>
        <translation>مع --usage-report: اقرأ سجل journal لهذا الجهاز بدلًا من ذلك.</translation>
    </message>
    <message>
        <source>With --usage-report: read the journal files in DIR (a log collector's) instead.</source>
        <translation>مع --usage-report: اقرأ ملفات journal في DIR (ملفات جامع السجلات) بدلًا من ذلك.</translation>
    </message>
    <message>
        <source>With --usage-report: read the usage file PATH instead.</source>
        <translation>مع --usage-report: اقرأ ملف الاستخدام PATH بدلًا من ذلك.</translation>
    </message>
    <message>
        <source>With --usage-report: count from DATE on (2026-12-01 or 2026-12-01T08:00, each machine's local time).</source>
        <translation>مع --usage-report: احسب ابتداءً من DATE (2026-12-01 أو 2026-12-01T08:00، بالتوقيت المحلي لكل جهاز).</translation>
    </message>
    <message>
        <source>With --usage-report: count until DATE (a day counts to its end).</source>
        <translation>مع --usage-report: احسب حتى DATE (يُحسب اليوم حتى نهايته).</translation>
    </message>
    <message>
        <source>With --usage-report: csv (the default) or html (one page with charts).</source>
        <translation>مع --usage-report: csv (الافتراضي) أو html (صفحة واحدة مع رسوم بيانية).</translation>
    </message>
    <message>
        <source>With --usage-report: write the report to FILE instead of standard output.</source>
        <translation>مع --usage-report: اكتب التقرير في FILE بدلًا من الإخراج القياسي.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>الاستخدام: %1 [خيارات]</translation>
    </message>
    <message>
        <source>Usage file %1</source>
        <translation>ملف الاستخدام %1</translation>
    </message>
    <message>
        <source>This machine's journal</source>
        <translation>سجلّ النظام في هذا الجهاز</translation>
    </message>
    <message>
        <source>Journal files in %1</source>
        <translation>ملفات سجلّ النظام في %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;auto start&lt;/b&gt;&lt;p&gt;Starts Kestrix by itself whenever this user logs in to the desktop.&lt;/p&gt;&lt;p&gt;On Linux, ticking the box writes an autostart entry, &lt;tt&gt;~/.config/autostart/kestrix.desktop&lt;/tt&gt;, that desktops following the XDG rules (GNOME, KDE Plasma, Xfce, MATE, Cinnamon, LXQt) read at login. Clearing the box turns the entry off; the file stays, marked hidden.&lt;/p&gt;&lt;p&gt;The &lt;b&gt;95/98 security&lt;/b&gt; options need auto start.&lt;/p&gt;</source>
        <translation>&lt;b&gt;بدء تلقائي&lt;/b&gt;&lt;p&gt;يشغّل Kestrix من تلقاء نفسه كلما دخل هذا المستخدم إلى سطح المكتب.&lt;/p&gt;&lt;p&gt;في Linux يكتب تحديد المربّع مدخل بدء تلقائي، &lt;tt&gt;~/.config/autostart/kestrix.desktop&lt;/tt&gt;، تقرؤه عند الدخول أسطحُ المكتب التي تتبع قواعد XDG (GNOME وKDE Plasma وXfce وMATE وCinnamon وLXQt). إلغاء التحديد يوقف المدخل؛ ويبقى الملف معلّمًا بأنه مخفي.&lt;/p&gt;&lt;p&gt;خيارات &lt;b&gt;أمان 95/98&lt;/b&gt; تحتاج إلى البدء التلقائي.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Installed applications:</source>
        <translation>التطبيقات ال&amp;مثبّتة:</translation>
    </message>
    <message>
        <source>Installed applications</source>
        <translation>التطبيقات المثبّتة</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>ا&amp;ستعراض...</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>الاثنين</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>الثلاثاء</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>الأربعاء</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>الخميس</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>الجمعة</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>السبت</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>الأحد</translation>
    </message>
    <message>
        <source>1 more minute</source>
        <translation>دقيقة إضافية واحدة</translation>
    </message>
    <message>
        <source>%1 more minutes</source>
        <translation>%1 دقائق إضافية</translation>
    </message>
    <message>
        <source>Too many failed logins. Try again in %1 second.</source>
        <translation>محاولات دخول فاشلة كثيرة. حاول مرة أخرى بعد %1 ثانية.</translation>
    </message>
    <message>
        <source>Too many failed logins. Try again in %1 seconds.</source>
        <translation>محاولات دخول فاشلة كثيرة. حاول مرة أخرى بعد %1 ثانية.</translation>
    </message>
    <message>
        <source>The administrator's username and password are kept by the system and checked by kestrix-guard, which cannot check them now:<byte value="xd"/>
%1.<byte value="xd"/>
Nobody can log in until it can. The system administrator starts it with<byte value="xd"/>
          sudo systemctl start kestrix-guard</source>
        <translation>يحفظ النظامُ اسمَ المستخدم وكلمةَ المرور الخاصين بالمسؤول، ويتحقق منهما kestrix-guard، وهو لا يستطيع التحقق منهما الآن:<byte value="xd"/>
%1.<byte value="xd"/>
لا يمكن لأحد تسجيل الدخول حتى يستطيع ذلك. يشغّله مسؤول النظام بالأمر<byte value="xd"/>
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
        <translation>ادخل باسم المستخدم وكلمة المرور التاليين:<byte value="xd"/>
<byte value="xd"/>
          اسم المستخدم:  %1<byte value="xd"/>
          كلمة المرور:  %2<byte value="xd"/>
<byte value="xd"/>
بعد الدخول إلى منطقة الإدارة يُرجى تغيير<byte value="xd"/>
هاتين القيمتين بالنقر على زر *كلمة المرور*.</translation>
    </message>
    <message>
        <source>* NOTE *  The username and password are set by the system<byte value="xd"/>
   administrator in<byte value="xd"/>
          %1<byte value="xd"/>
   and cannot be changed here; change them with<byte value="xd"/>
          sudo kestrix --set-system-credentials USER</source>
        <translation>* ملاحظة *  اسم المستخدم وكلمة المرور يعيّنهما مدير النظام<byte value="xd"/>
   في<byte value="xd"/>
          %1<byte value="xd"/>
   ولا يمكن تغييرهما هنا؛ غيّرهما بالأمر<byte value="xd"/>
          sudo kestrix --set-system-credentials USER</translation>
    </message>
    <message>
        <source>The administrator's username and password could not be read:<byte value="xd"/>
%1.<byte value="xd"/>
Nobody can log in until they are reset. They are the system's, kept in<byte value="xd"/>
          %2<byte value="xd"/>
The system administrator resets them with<byte value="xd"/>
          sudo kestrix --set-system-credentials USER</source>
        <translation>تعذّرت قراءة اسم مستخدم الإدارة وكلمة مرورها:<byte value="xd"/>
%1.<byte value="xd"/>
لا يمكن لأحد الدخول حتى يُعاد تعيينهما. إنهما خاصّان بالنظام، محفوظان في<byte value="xd"/>
          %2<byte value="xd"/>
يعيد مدير النظام تعيينهما بالأمر<byte value="xd"/>
          sudo kestrix --set-system-credentials USER</translation>
    </message>
    <message>
        <source>The administrator's username and password could not be read:<byte value="xd"/>
%1.<byte value="xd"/>
Nobody can log in until they are reset. To reset them, end Kestrix, remove the folder<byte value="xd"/>
          %2<byte value="xd"/>
and start Kestrix again: the first-entry username and password then count until they are changed.</source>
        <translation>تعذّرت قراءة اسم مستخدم الإدارة وكلمة مرورها:<byte value="xd"/>
%1.<byte value="xd"/>
لا يمكن لأحد الدخول حتى يُعاد تعيينهما. لإعادة تعيينهما أنهِ Kestrix واحذف المجلد<byte value="xd"/>
          %2<byte value="xd"/>
ثم شغّل Kestrix من جديد: عندها يسري اسم المستخدم وكلمة المرور للدخول الأول حتى يُغيَّرا.</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 ساعة %2 دقيقة</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 دقيقة</translation>
    </message>
    <message>
        <source>%1: %2 minutes</source>
        <translation>%1: %2 دقيقة</translation>
    </message>
    <message>
        <source>Minutes used per day</source>
        <translation>الدقائق المستخدمة في كل يوم</translation>
    </message>
    <message>
        <source>Minutes used per hour of the day</source>
        <translation>الدقائق المستخدمة في كل ساعة من اليوم</translation>
    </message>
    <message>
        <source>Minutes used per weekday and hour</source>
        <translation>الدقائق المستخدمة حسب يوم الأسبوع والساعة</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>الدقائق</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>المدة</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>مرات التشغيل</translation>
    </message>
    <message>
        <source>time ran out</source>
        <translation>انتهى الوقت</translation>
    </message>
    <message>
        <source>program closed early</source>
        <translation>أُغلق البرنامج مبكرًا</translation>
    </message>
    <message>
        <source>program could not start</source>
        <translation>تعذّر بدء البرنامج</translation>
    </message>
    <message>
        <source>Kestrix or the session ended</source>
        <translation>انتهى Kestrix أو الجلسة</translation>
    </message>
    <message>
        <source>all recorded time</source>
        <translation>كل الوقت المسجّل</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>حتى %1 (ضمنًا)</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>حتى %1</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>من %1</translation>
    </message>
    <message>
        <source>Kestrix usage report</source>
        <translation>تقرير استخدام Kestrix</translation>
    </message>
    <message>
        <source>%1 run, %2 used.</source>
        <translation>عدد مرات التشغيل: %1، الوقت المستخدم: %2.</translation>
    </message>
    <message>
        <source>%1 runs, %2 used.</source>
        <translation>عدد مرات التشغيل: %1، الوقت المستخدم: %2.</translation>
    </message>
    <message>
        <source>No runs were recorded in this period.</source>
        <translation>لم تُسجَّل أي مرة تشغيل في هذه الفترة.</translation>
    </message>
    <message>
        <source>Per program</source>
        <translation>حسب البرنامج</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>البرنامج</translation>
    </message>
    <message>
        <source>Per machine</source>
        <translation>حسب الجهاز</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>الجهاز</translation>
    </message>
    <message>
        <source>How runs ended</source>
        <translation>كيف انتهت مرات التشغيل</translation>
    </message>
    <message>
        <source>End</source>
        <translation>النهاية</translation>
    </message>
    <message>
        <source>Nothing was skipped.</source>
        <translation>لم يُتخطَّ شيء.</translation>
    </message>
    <message>
        <source>Skipped %1 line or entry:</source>
        <translation>الأسطر أو القيود التي تُخطّيت: %1</translation>
    </message>
    <message>
        <source>Skipped %1 lines or entries:</source>
        <translation>الأسطر أو القيود التي تُخطّيت: %1</translation>
    </message>
</context>
</TS>
