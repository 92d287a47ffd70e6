<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>LabText</name>
    <message>
        <location filename="../distributionplot.cpp" line="22"/>
        <location filename="../report.cpp" line="41"/>
        <location filename="../sweepplot.cpp" line="157"/>
        <source>red</source>
        <translation>красные</translation>
    </message>
    <message>
        <location filename="../distributionplot.cpp" line="22"/>
        <location filename="../report.cpp" line="41"/>
        <location filename="../sweepplot.cpp" line="157"/>
        <source>blue</source>
        <translation>синие</translation>
    </message>
    <message>
        <location filename="../distributionplot.cpp" line="48"/>
        <source>chi-square %1 for %2 degrees of freedom (%3 per degree), Kolmogorov distance %4</source>
        <translation>хи-квадрат %1 при %2 степенях свободы (%3 на степень), расстояние Колмогорова %4</translation>
    </message>
    <message>
        <location filename="../distributionplot.cpp" line="118"/>
        <source>Free paths (distance travelled) against the exponential distribution</source>
        <translation>Свободные пробеги (пройденный путь) и экспоненциальное распределение</translation>
    </message>
    <message>
        <location filename="../distributionplot.cpp" line="119"/>
        <source>speed, m/s</source>
        <translation>скорость, м/с</translation>
    </message>
    <message>
        <location filename="../distributionplot.cpp" line="119"/>
        <source>free path, nm</source>
        <translation>свободный пробег, нм</translation>
    </message>
    <message>
        <location filename="../distributionplot.cpp" line="120"/>
        <source>probability density, s/m</source>
        <translation>плотность вероятности, с/м</translation>
    </message>
    <message>
        <location filename="../distributionplot.cpp" line="120"/>
        <source>probability density, 1/nm</source>
        <translation>плотность вероятности, 1/нм</translation>
    </message>
    <message>
        <location filename="../report.cpp" line="59"/>
        <source>paths</source>
        <translation>пробеги</translation>
    </message>
    <message>
        <location filename="../distributionplot.cpp" line="116"/>
        <source>Speeds after %1 ns against the 2-D Maxwell distribution</source>
        <translation>Скорости через %1 нс и двумерное распределение Максвелла</translation>
    </message>
    <message>
        <location filename="../distributionplot.cpp" line="131"/>
        <source>%1, measured: %2 discs</source>
        <translation>%1, измерено дисков: %2</translation>
    </message>
    <message>
        <location filename="../distributionplot.cpp" line="131"/>
        <source>%1, measured: %2 paths</source>
        <translation>%1, измерено пробегов: %2</translation>
    </message>
    <message>
        <location filename="../distributionplot.cpp" line="135"/>
        <source>%1, 2-D Maxwell, sigma %2 m/s; chi2/dof %3, D %4</source>
        <translation>%1, двумерный Максвелл, сигма %2 м/с; хи2/ст.св. %3, D %4</translation>
    </message>
    <message>
        <location filename="../distributionplot.cpp" line="140"/>
        <source>%1, exponential, measured mean %2 nm; chi2/dof %3, D %4</source>
        <translation>%1, экспонента, измеренное среднее %2 нм; хи2/ст.св. %3, D %4</translation>
    </message>
    <message>
        <location filename="../distributionplot.cpp" line="177"/>
        <source>Mean kinetic energy per disc against time, m1 %1 amu, m2 %2 amu</source>
        <translation>Средняя кинетическая энергия диска во времени, m1 %1 а.е.м., m2 %2 а.е.м.</translation>
    </message>
    <message>
        <location filename="../distributionplot.cpp" line="180"/>
        <source>simulated time, ns</source>
        <translation>модельное время, нс</translation>
    </message>
    <message>
        <location filename="../distributionplot.cpp" line="180"/>
        <source>mean kinetic energy, yJ</source>
        <translation>средняя кинетическая энергия, иДж</translation>
    </message>
    <message>
        <location filename="../distributionplot.cpp" line="191"/>
        <source>%1, measured; last quarter %2 of the even share</source>
        <translation>%1, измерено; в последней четверти %2 равной доли</translation>
    </message>
    <message>
        <location filename="../distributionplot.cpp" line="197"/>
        <source>equipartition: the mean energy per disc, %1 yJ</source>
        <translation>равнораспределение: средняя энергия на диск, %1 иДж</translation>
    </message>
    <message>
        <location filename="../distributionplot.cpp" line="259"/>
        <source>Energies: even share %1 yJ per disc; over the last quarter red has %2 and blue %3 of it; red over blue %4 at the start, %5 at the end
</source>
        <translation>Энергии: равная доля %1 иДж на диск; в последней четверти у красных %2, у синих %3 этой доли; отношение красных к синим %4 в начале, %5 в конце
</translation>
    </message>
    <message>
        <location filename="../distributionplot.cpp" line="272"/>
        <source>Speeds, %1: %2 discs against the 2-D Maxwell distribution with sigma %3 m/s from the energy shared evenly; %4
</source>
        <translation>Скорости, %1: %2 дисков и двумерное распределение Максвелла с сигмой %3 м/с по поровну разделённой энергии; %4
</translation>
    </message>
    <message>
        <location filename="../distributionplot.cpp" line="278"/>
        <source>Paths, %1: %2 paths against the exponential distribution with the measured mean %3 nm; %4
</source>
        <translation>Пробеги, %1: %2 пробегов и экспоненциальное распределение с измеренным средним %3 нм; %4
</translation>
    </message>
    <message>
        <location filename="../labtool.cpp" line="92"/>
        <source>%1; %2 runs/s, %3 left</source>
        <translation>%1; %2 прогонов/с, осталось %3</translation>
    </message>
    <message>
        <location filename="../labtool.cpp" line="93"/>
        <source>%1; %2 steps/s, %3 left</source>
        <translation>%1; %2 шагов/с, осталось %3</translation>
    </message>
    <message>
        <location filename="../labtool.cpp" line="127"/>
        <source>signal %1</source>
        <translation>сигналом %1</translation>
    </message>
    <message>
        <location filename="../labtool.cpp" line="320"/>
        <source>keeping the 1 finished point</source>
        <translation>сохранена 1 законченная точка</translation>
    </message>
    <message>
        <location filename="../labtool.cpp" line="321"/>
        <source>keeping the %1 finished points</source>
        <translation>сохранено законченных точек: %1</translation>
    </message>
    <message>
        <location filename="../labtool.cpp" line="322"/>
        <source>no point had finished, so no file is written and existing ones stay as they are</source>
        <translation>ни одна точка не закончена, поэтому файлы не записаны, а существующие остались как были</translation>
    </message>
    <message>
        <location filename="../labtool.cpp" line="330"/>
        <source>interrupted by %1; a part is written only once all its runs are done, so no file is written and existing ones stay as they are</source>
        <translation>прервано сигналом %1; часть записывается, только когда закончены все её прогоны, поэтому файлы не записаны, а существующие остались как были</translation>
    </message>
    <message>
        <location filename="../labtool.cpp" line="334"/>
        <source>interrupted by %1 with the runs in child processes; %2</source>
        <translation>прервано сигналом %1 при прогонах в дочерних процессах; %2</translation>
    </message>
    <message>
        <location filename="../labtool.cpp" line="338"/>
        <source>at step %1 of run %2 of %3</source>
        <translation>на шаге %1 прогона %2 из %3</translation>
    </message>
    <message>
        <location filename="../labtool.cpp" line="339"/>
        <source>at step %1 of point %2 of %3</source>
        <translation>на шаге %1 точки %2 из %3</translation>
    </message>
    <message>
        <location filename="../labtool.cpp" line="340"/>
        <source>interrupted by %1 %2; %3</source>
        <translation>прервано сигналом %1 %2; %3</translation>
    </message>
    <message>
        <location filename="../labtool.cpp" line="350"/>
        <source>runs done %1/%2</source>
        <translation>прогонов готово %1/%2</translation>
    </message>
    <message>
        <location filename="../labtool.cpp" line="351"/>
        <source>run %1/%2, step %3/%4 (%5 %)</source>
        <translation>прогон %1/%2, шаг %3/%4 (%5 %)</translation>
    </message>
    <message>
        <location filename="../labtool.cpp" line="373"/>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Справка: «%1 --help».</translation>
    </message>
    <message>
        <location filename="../labtool.cpp" line="387"/>
        <source>warning: %1</source>
        <translation>предупреждение: %1</translation>
    </message>
    <message>
        <location filename="../merge.cpp" line="32"/>
        <location filename="../options.cpp" line="41"/>
        <source>%1: missing value (%2)</source>
        <translation>%1: не хватает значения (%2)</translation>
    </message>
    <message>
        <location filename="../merge.cpp" line="34"/>
        <source>merge: %1: unknown option; merge takes --csv FILE, --plot FILE and the parts&apos; files</source>
        <translation>merge: %1: неизвестный параметр; merge принимает --csv ФАЙЛ, --plot ФАЙЛ и файлы частей</translation>
    </message>
    <message>
        <location filename="../merge.cpp" line="42"/>
        <source>merge: give the files of the parts, which --shard K/N --csv FILE writes</source>
        <translation>merge: укажите файлы частей, которые записывает --shard K/N --csv ФАЙЛ</translation>
    </message>
    <message>
        <location filename="../merge.cpp" line="52"/>
        <source>%1: cannot read it: %2</source>
        <translation>%1: не удаётся прочитать: %2</translation>
    </message>
    <message>
        <location filename="../merge.cpp" line="66"/>
        <source>%1: a part of another sweep than %2: its options are &quot;%3&quot;, those of %2 &quot;%4&quot;</source>
        <translation>%1: часть другой серии, чем %2: её параметры «%3», а у %2 «%4»</translation>
    </message>
    <message>
        <location filename="../merge.cpp" line="71"/>
        <source>%1: one of %2 parts, but %3 is one of %4</source>
        <translation>%1: одна из %2 частей, а %3 — одна из %4</translation>
    </message>
    <message>
        <location filename="../merge.cpp" line="78"/>
        <source>%1: part %2 of %3 again, already read from %4</source>
        <translation>%1: часть %2 из %3 повторно, она уже прочитана из %4</translation>
    </message>
    <message>
        <location filename="../merge.cpp" line="90"/>
        <source>part %1 of %2 is missing</source>
        <translation>нет части %1 из %2</translation>
    </message>
    <message>
        <location filename="../merge.cpp" line="91"/>
        <source>parts %1 of %2 are missing</source>
        <translation>нет частей %1 из %2</translation>
    </message>
    <message>
        <location filename="../merge.cpp" line="101"/>
        <source>%1: run %2 does not fit the other parts</source>
        <translation>%1: прогон %2 не согласуется с другими частями</translation>
    </message>
    <message>
        <location filename="../merge.cpp" line="108"/>
        <source>run %1 of %2 is in none of the parts</source>
        <translation>прогона %1 из %2 нет ни в одной части</translation>
    </message>
    <message>
        <location filename="../options.cpp" line="49"/>
        <source>a whole number from %1 to %2</source>
        <translation>целое число от %1 до %2</translation>
    </message>
    <message>
        <location filename="../options.cpp" line="74"/>
        <source>%1: expected %2, got &quot;%3&quot;</source>
        <translation>%1: ожидается %2, получено «%3»</translation>
    </message>
    <message>
        <location filename="../options.cpp" line="213"/>
        <location filename="../options.cpp" line="307"/>
        <source>%1: unknown option (see --help)</source>
        <translation>%1: неизвестный параметр (см. --help)</translation>
    </message>
    <message>
        <location filename="../options.cpp" line="239"/>
        <source>a number of nanoseconds above 0</source>
        <translation>число наносекунд больше 0</translation>
    </message>
    <message>
        <location filename="../options.cpp" line="254"/>
        <source>step or exact</source>
        <translation>step или exact</translation>
    </message>
    <message>
        <location filename="../options.cpp" line="285"/>
        <source>speed, path or energy</source>
        <translation>speed, path или energy</translation>
    </message>
    <message>
        <location filename="../merge.cpp" line="32"/>
        <location filename="../options.cpp" line="292"/>
        <source>a file name</source>
        <translation>имя файла</translation>
    </message>
    <message>
        <location filename="../options.cpp" line="293"/>
        <source>a file name ending in .png or .svg</source>
        <translation>имя файла, оканчивающееся на .png или .svg</translation>
    </message>
    <message>
        <location filename="../options.cpp" line="302"/>
        <source>K/N, part K of N parts, N from 1 to %1</source>
        <translation>K/N, часть K из N частей, N от 1 до %1</translation>
    </message>
    <message>
        <location filename="../options.cpp" line="344"/>
        <source>--plot: a part has no picture of its own; give --plot to merge</source>
        <translation>--plot: у части нет своего рисунка; укажите --plot для merge</translation>
    </message>
    <message>
        <location filename="../options.cpp" line="346"/>
        <source>--shard: give --csv FILE for the part, which merge reads</source>
        <translation>--shard: укажите --csv ФАЙЛ для части, его читает merge</translation>
    </message>
    <message>
        <location filename="../options.cpp" line="453"/>
        <source>seed</source>
        <translation>начальное число</translation>
    </message>
    <message>
        <location filename="../options.cpp" line="454"/>
        <source>frame dt, ns</source>
        <translation>кадр dt, нс</translation>
    </message>
    <message>
        <location filename="../options.cpp" line="486"/>
        <source>  (a count above %1 with --method exact only)
</source>
        <translation>  (число дисков больше %1 — только с --method exact)
</translation>
    </message>
    <message>
        <location filename="../options.cpp" line="487"/>
        <source>
The run:
  --steps N        number of frames, 1 to %4 (default %1)
  --time NS        or the simulated time in nanoseconds
  --dt NS          simulated time of one frame (default %2, the 17 ms frame)
  --substeps N     steps a frame is split into, 1 to %5 (default: as the
                   demonstration splits it for the gas, for a sweep the most
                   any of its points needs; --substeps 1 is the plain step
                   of --dt)
  --seed N         seed of the set-up&apos;s random draws, 0 to 4294967295 (default %3)
  --method M       step (default), the demonstration&apos;s time step, or exact,
                   the event-driven engine over the same simulated time
  --compare        the exact engine beside the step from the same start, with
                   the step&apos;s ratio to it
  --sweep NAME=FIRST:LAST:STRIDE
                   one run per value of a setting above, of the seed or of
                   the frame dt, e.g. count1=100:500:50, seed=1:20:1 or
                   dt=0.01:0.07:0.02; a row is the single run with the same
                   setting, seed and --substeps
  --seeds N        run each point from N seeds, seed to seed + N - 1, and
                   average them; the errors then come from the spread between
                   the seeds (default 1)
  --jobs N         runs at once, each in a process of its own (default: one
                   per core); the output is the same for any N
</source>
        <translation>
Прогон:
  --steps N        число кадров, от 1 до %4 (по умолчанию %1)
  --time NS        или модельное время в наносекундах
  --dt NS          модельное время одного кадра (по умолчанию %2, кадр в 17 мс)
  --substeps N     на сколько шагов делится кадр, от 1 до %5 (по умолчанию —
                   как делит демонстрация для этого газа, для перебора — как
                   нужно самой требовательной его точке; --substeps 1 — это
                   простой шаг --dt)
  --seed N         начальное число случайных розыгрышей, от 0 до 4294967295
                   (по умолчанию %3)
  --method M       step (по умолчанию), шаг по времени демонстрации, или exact,
                   событийный движок за то же модельное время
  --compare        точный движок рядом с шагом из того же начала и отношение
                   шага к нему
  --sweep ИМЯ=ПЕРВОЕ:ПОСЛЕДНЕЕ:ШАГ
                   по прогону на каждое значение параметра выше, начального
                   числа или кадра dt, например count1=100:500:50, seed=1:20:1
                   или dt=0.01:0.07:0.02; строка совпадает с отдельным прогоном
                   с тем же параметром, начальным числом и --substeps
  --seeds N        прогнать каждую точку с N начальных чисел, от seed до
                   seed + N - 1, и усреднить; погрешности тогда берутся из
                   разброса между ними (по умолчанию 1)
  --jobs N         сколько прогонов идёт сразу, каждый в своём процессе (по
                   умолчанию — по одному на ядро); вывод не зависит от N
</translation>
    </message>
    <message>
        <location filename="../options.cpp" line="517"/>
        <source>  --shard K/N      only part K of the N parts that the runs are dealt into, each
                   about as long, into the file that --csv names; the command
                   mean-free-path-lab merge [--csv FILE] [--plot FILE] PART...
                   then writes the table and the files of the whole sweep
</source>
        <translation>  --shard K/N      только часть K из N частей, на которые делятся прогоны, каждая
                   примерно равной длительности, в файл, названный --csv; команда
                   mean-free-path-lab merge [--csv ФАЙЛ] [--plot ФАЙЛ] ЧАСТЬ...
                   затем записывает таблицу и файлы всей серии
</translation>
    </message>
    <message>
        <location filename="../options.cpp" line="538"/>
        <source>
Columns: the forecast of kinetic theory; travelled, the mean distance moved
between collisions (wall bounces included), which the forecast predicts and the
demonstration&apos;s graph measures, and straight, the mean straight line from one
collision point to the next, which a wall bounce shortens, each over every disc
of the species from its first collision on, with its standard error and its
ratio to the forecast; paths completed; collisions; tracked, the tracked
disc&apos;s mean distance travelled as the demonstration&apos;s graph gathers it;
packing, the fraction of the box the discs cover. The method exact counts
each collision at its instant; the file names the method of each row.
Lengths are in nm.
</source>
        <translation>
Столбцы: прогноз кинетической теории; пройдено — средний путь между
столкновениями (с отражениями от стенок), который предсказывает прогноз и
измеряет график демонстрации, и прямая — средний отрезок от точки одного
столкновения до точки следующего, который отражение от стенки укорачивает,
каждый по всем дискам вида от их первого столкновения, со стандартной
ошибкой и отношением к прогнозу; пробеги — число законченных; столкнов. —
столкновения; отслеж. — средний путь отслеживаемого диска, как его набирает
график демонстрации; заполн. — доля ящика, которую покрывают диски. Метод
exact считает каждое столкновение в его момент; в файле у каждой строки
указан метод. Длины — в нм.
</translation>
    </message>
    <message>
        <location filename="../options.cpp" line="473"/>
        <source>Usage: mean-free-path-lab [OPTION]...
Runs the demonstration&apos;s gas without a window and measures the mean free path of
every disc of each species beside the kinetic-theory forecast.

The gas (whole numbers; defaults are the demonstration form&apos;s):
</source>
        <translation>Использование: mean-free-path-lab [ПАРАМЕТР]...
Моделирует газ демонстрации без окна и измеряет длину свободного пробега
каждого диска каждого вида рядом с прогнозом кинетической теории.

Газ (целые числа; по умолчанию — значения формы демонстрации):
</translation>
    </message>
    <message>
        <location filename="../options.cpp" line="480"/>
        <source>  --%1 N  %2, %3 to %4 (default %5)
</source>
        <translation>  --%1 N  %2, от %3 до %4 (по умолчанию %5)
</translation>
    </message>
    <message>
        <location filename="../options.cpp" line="523"/>
        <source>
Output (a table on standard output in any case):
  --csv FILE       one row per run as comma-separated values; - for standard
                   output, the table then going to standard error
  --plot FILE      a picture, PNG or SVG by the name&apos;s ending (.png, .svg):
                   with --sweep the measured paths and forecasts against the
                   setting, with --histogram the distribution
  --histogram KIND speed, path or energy: --plot draws and --csv writes that
                   distribution of the runs against its theory instead:
                   speed, the speeds at the end against the 2-D Maxwell
                   distribution of the gas&apos;s energy shared evenly; path, the
                   distances travelled between collisions against the
                   exponential of their measured mean; energy, each species&apos;
                   mean kinetic energy against time beside the even share
  --version        the version
  --help           this text
</source>
        <translation>
Вывод (таблица в стандартный вывод в любом случае):
  --csv ФАЙЛ       по строке на прогон, значения через запятую; - для
                   стандартного вывода, таблица тогда идёт в стандартный поток
                   ошибок
  --plot ФАЙЛ      рисунок, PNG или SVG по окончанию имени (.png, .svg): с
                   --sweep измеренные пробеги и прогнозы в зависимости от
                   параметра, с --histogram распределение
  --histogram ВИД  speed, path или energy: --plot рисует, а --csv записывает
                   вместо этого распределение прогонов рядом с теорией:
                   speed — скорости в конце и двумерное распределение
                   Максвелла для поровну разделённой энергии газа; path —
                   пути между столкновениями и экспонента с их измеренным
                   средним; energy — средняя кинетическая энергия каждого
                   вида во времени рядом с равной долей
  --version        версия
  --help           эта справка
</translation>
    </message>
    <message>
        <location filename="../options.cpp" line="549"/>
        <source>
Gases refused before the run:
  - a step in which a fast disc, at %1 times the root-mean-square speed of its
    species (or of the speed that collisions bring it to by sharing the energy
    evenly), would move further than the box&apos;s shorter side less its diameter:
    it would end outside the box;
  - a packing above %2 (hard discs pack at most %3);
  - more than %4 pairs of discs to test for a collision in one step, which
    would make each step, and an interrupt waiting for it, last long.
A packing above close packing runs, with a warning.
</source>
        <translation>
Газы, отклоняемые до прогона:
  - шаг, за который быстрый диск со скоростью в %1 раза выше среднеквадратичной
    для его вида (или той, к которой его приводят столкновения, деля энергию
    поровну) прошёл бы больше, чем короткая сторона ящика без его диаметра:
    он оказался бы вне ящика;
  - заполнение выше %2 (твёрдые диски заполняют не более %3);
  - больше %4 пар дисков для проверки столкновений за один шаг: каждый шаг,
    а с ним и ожидание прерывания, длились бы долго.
Заполнение выше плотной упаковки допускается, с предупреждением.
</translation>
    </message>
    <message>
        <location filename="../options.cpp" line="563"/>
        <source>
Files: a file is replaced only by a complete new one, and the CSV and the plot
are written together or not at all; a device or a FIFO is written into.
SIGINT (Ctrl-C), SIGTERM and SIGHUP stop the run at the next step and write
the points finished so far; with none finished, no file is touched. One that
the tool starts with ignored (SIGHUP under nohup) stays ignored.
Statuses: 0 done, 1 an output could not be written, 2 bad options or a gas
refused, 128 + the signal&apos;s number when interrupted (130 for Ctrl-C).
</source>
        <translation>
Файлы: файл заменяется только полным новым, а CSV и рисунок записываются
вместе или не записываются вовсе; в устройство или FIFO пишется напрямую.
SIGINT (Ctrl-C), SIGTERM и SIGHUP останавливают прогон на следующем шаге и
записывают законченные точки; если ни одна не закончена, файлы не трогаются.
Сигнал, игнорируемый при запуске (SIGHUP под nohup), остаётся игнорируемым.
Коды выхода: 0 — готово, 1 — не удалось записать вывод, 2 — неверные
параметры или отклонённый газ, 128 + номер сигнала при прерывании (130 для
Ctrl-C).
</translation>
    </message>
    <message>
        <location filename="../report.cpp" line="54"/>
        <source>nm</source>
        <translation>нм</translation>
    </message>
    <message>
        <location filename="../report.cpp" line="55"/>
        <source>species</source>
        <translation>вид</translation>
    </message>
    <message>
        <location filename="../report.cpp" line="55"/>
        <source>forecast</source>
        <translation>прогноз</translation>
    </message>
    <message>
        <location filename="../report.cpp" line="56"/>
        <source>travelled</source>
        <translation>пройдено</translation>
    </message>
    <message>
        <location filename="../report.cpp" line="56"/>
        <location filename="../report.cpp" line="58"/>
        <source>se</source>
        <translation>ош.</translation>
    </message>
    <message>
        <location filename="../report.cpp" line="57"/>
        <location filename="../report.cpp" line="58"/>
        <source>ratio</source>
        <translation>отн.</translation>
    </message>
    <message>
        <location filename="../report.cpp" line="57"/>
        <source>straight</source>
        <translation>прямая</translation>
    </message>
    <message>
        <location filename="../report.cpp" line="59"/>
        <source>collisions</source>
        <translation>столкнов.</translation>
    </message>
    <message>
        <location filename="../report.cpp" line="60"/>
        <source>tracked</source>
        <translation>отслеж.</translation>
    </message>
    <message>
        <location filename="../report.cpp" line="60"/>
        <source>packing</source>
        <translation>заполн.</translation>
    </message>
    <message>
        <location filename="../report.cpp" line="78"/>
        <source>%1 to %2 by %3 (swept)</source>
        <translation>от %1 до %2 с шагом %3 (перебор)</translation>
    </message>
    <message>
        <location filename="../report.cpp" line="87"/>
        <source>mean</source>
        <translation>среднее</translation>
    </message>
    <message>
        <location filename="../report.cpp" line="124"/>
        <source>%1 to %2 (averaged)</source>
        <translation>от %1 до %2 (усреднено)</translation>
    </message>
    <message>
        <location filename="../report.cpp" line="127"/>
        <source>a frame&apos;s share</source>
        <translation>долю кадра</translation>
    </message>
    <message>
        <location filename="../report.cpp" line="127"/>
        <source>%1 ns</source>
        <translation>%1 нс</translation>
    </message>
    <message>
        <location filename="../report.cpp" line="130"/>
        <source> (%1 ns simulated)</source>
        <translation> (%1 нс модельного времени)</translation>
    </message>
    <message>
        <location filename="../report.cpp" line="132"/>
        <source>, as the demonstration steps them</source>
        <translation>, как шагает демонстрация</translation>
    </message>
    <message>
        <location filename="../report.cpp" line="134"/>
        <source>Gas: T %1 K; red m %2 amu, r %3 nm, N %4; blue m %5 amu, r %6 nm, N %7; box %8 x %9 nm
</source>
        <translation>Газ: T %1 К; красные m %2 а.е.м., r %3 нм, N %4; синие m %5 а.е.м., r %6 нм, N %7; ящик %8 x %9 нм
</translation>
    </message>
    <message>
        <location filename="../report.cpp" line="144"/>
        <source>Run: %1 steps of %2%3, seed %4
</source>
        <translation>Прогон: %1 шагов по %2%3, начальное число %4
</translation>
    </message>
    <message>
        <location filename="../report.cpp" line="112"/>
        <source>     frames of %1 ns in one step each%2
</source>
        <translation>        кадры по %1 нс, по одному шагу в каждом%2
</translation>
    </message>
    <message numerus="yes">
        <location filename="../report.cpp" line="113"/>
        <source>     frames of %1 ns in %n steps each%2
</source>
        <translation>
            <numerusform>        кадры по %1 нс, по %n шагу в каждом%2
</numerusform>
            <numerusform>        кадры по %1 нс, по %n шага в каждом%2
</numerusform>
            <numerusform>        кадры по %1 нс, по %n шагов в каждом%2
</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../report.cpp" line="148"/>
        <source>Travelled is the distance moved between collisions, wall bounces included, as the graph measures it; straight is the chord.
</source>
        <translation>Пройдено — путь между столкновениями с отражениями от стенок, как его измеряет график; прямая — хорда.
</translation>
    </message>
    <message>
        <location filename="../report.cpp" line="155"/>
        <source>Method: step, beside the exact event-driven engine from the same start
</source>
        <translation>Метод: шаг, рядом с точным событийным движком из того же начала
</translation>
    </message>
    <message>
        <location filename="../report.cpp" line="158"/>
        <source>Method: exact, event-driven over the same simulated time
</source>
        <translation>Метод: точный, событийный, за то же модельное время
</translation>
    </message>
    <message>
        <location filename="../report.cpp" line="159"/>
        <source>Method: step
</source>
        <translation>Метод: шаг
</translation>
    </message>
    <message>
        <location filename="../report.cpp" line="197"/>
        <source>%1 step/exact: travelled %2, straight %3
</source>
        <translation>%1 шаг/точный: пройдено %2, прямая %3
</translation>
    </message>
    <message>
        <location filename="../runpoint.cpp" line="140"/>
        <source>temperature, K</source>
        <translation>температура, К</translation>
    </message>
    <message>
        <location filename="../runpoint.cpp" line="142"/>
        <source>red molecular mass, amu</source>
        <translation>молекулярная масса красных, а.е.м.</translation>
    </message>
    <message>
        <location filename="../runpoint.cpp" line="144"/>
        <source>blue molecular mass, amu</source>
        <translation>молекулярная масса синих, а.е.м.</translation>
    </message>
    <message>
        <location filename="../runpoint.cpp" line="146"/>
        <source>red disc radius, nm</source>
        <translation>радиус красного диска, нм</translation>
    </message>
    <message>
        <location filename="../runpoint.cpp" line="148"/>
        <source>blue disc radius, nm</source>
        <translation>радиус синего диска, нм</translation>
    </message>
    <message>
        <location filename="../runpoint.cpp" line="150"/>
        <source>number of red discs</source>
        <translation>число красных дисков</translation>
    </message>
    <message>
        <location filename="../runpoint.cpp" line="152"/>
        <source>number of blue discs</source>
        <translation>число синих дисков</translation>
    </message>
    <message>
        <location filename="../runpoint.cpp" line="154"/>
        <source>box width, nm</source>
        <translation>ширина ящика, нм</translation>
    </message>
    <message>
        <location filename="../runpoint.cpp" line="156"/>
        <source>box height, nm</source>
        <translation>высота ящика, нм</translation>
    </message>
    <message>
        <location filename="../runpoint.cpp" line="202"/>
        <source>%1: %2 discs are for --method exact; the time step runs at most %3 of a species</source>
        <translation>%1: %2 дисков — только для --method exact; шаг по времени берёт не больше %3 дисков одного вида</translation>
    </message>
    <message>
        <location filename="../sweepplot.cpp" line="139"/>
        <source>Mean free path against %1, %2 frames in one step each</source>
        <translation>Длина свободного пробега от %1, %2 кадров по одному шагу</translation>
    </message>
    <message numerus="yes">
        <location filename="../sweepplot.cpp" line="140"/>
        <source>Mean free path against %1, %2 frames in %n steps each</source>
        <translation>
            <numerusform>Длина свободного пробега от %1, %2 кадров по %n шагу</numerusform>
            <numerusform>Длина свободного пробега от %1, %2 кадров по %n шага</numerusform>
            <numerusform>Длина свободного пробега от %1, %2 кадров по %n шагов</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../sweepplot.cpp" line="143"/>
        <source>mean free path, nm</source>
        <translation>длина свободного пробега, нм</translation>
    </message>
    <message>
        <location filename="../sweepplot.cpp" line="158"/>
        <source>%1, travelled, ± one standard error</source>
        <translation>%1, пройдено, ± одна стандартная ошибка</translation>
    </message>
    <message>
        <location filename="../sweepplot.cpp" line="160"/>
        <source>%1, straight line</source>
        <translation>%1, прямая</translation>
    </message>
    <message>
        <location filename="../sweepplot.cpp" line="162"/>
        <source>%1, forecast</source>
        <translation>%1, прогноз</translation>
    </message>
    <message>
        <location filename="../shards.cpp" line="148"/>
        <source>%1: not a part written by mean-free-path-lab --shard</source>
        <translation>%1: это не часть, записанная mean-free-path-lab --shard</translation>
    </message>
    <message>
        <location filename="../shards.cpp" line="152"/>
        <source>%1: written by another version of the tool (%2; this one is %3)</source>
        <translation>%1: записан другой версией программы (%2; эта — %3)</translation>
    </message>
    <message>
        <location filename="../shards.cpp" line="166"/>
        <source>%1: line %2 is damaged</source>
        <translation>%1: строка %2 повреждена</translation>
    </message>
    <message>
        <location filename="../shards.cpp" line="175"/>
        <source>%1: incomplete or damaged after line %2</source>
        <translation>%1: неполный или повреждён после строки %2</translation>
    </message>
</context>
</TS>
