<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>LabText</name>
    <message>
        <location filename="../outputs/table.cpp" line="37"/>
        <location filename="../text/labtext.cpp" line="29"/>
        <source>red</source>
        <translation>красные</translation>
    </message>
    <message>
        <location filename="../outputs/table.cpp" line="37"/>
        <location filename="../text/labtext.cpp" line="29"/>
        <source>blue</source>
        <translation>синие</translation>
    </message>
    <message>
        <location filename="../outputs/table.cpp" line="124"/>
        <source>chi-square %1 for %2 degrees of freedom (%3 per degree), Kolmogorov distance %4</source>
        <translation>хи-квадрат %1 при %2 степенях свободы (%3 на степень), расстояние Колмогорова %4</translation>
    </message>
    <message>
        <location filename="../pictures/distributionplot.cpp" line="23"/>
        <source>kinetic T %1 K, kT per disc; set T %2 K, %3 speeds</source>
        <translation>кинет. T %1 К, kT на диск; задано T %2 К, скорости %3</translation>
    </message>
    <message>
        <location filename="../pictures/distributionplot.cpp" line="35"/>
        <source>chi2/dof %1, D %2</source>
        <translation>хи2/ст.св. %1, D %2</translation>
    </message>
    <message>
        <location filename="../pictures/distributionplot.cpp" line="104"/>
        <source>Free paths (distance travelled) against the exponential distribution</source>
        <translation>Свободные пробеги (пройденный путь) и экспоненциальное распределение</translation>
    </message>
    <message>
        <location filename="../pictures/distributionplot.cpp" line="105"/>
        <source>speed, m/s</source>
        <translation>скорость, м/с</translation>
    </message>
    <message>
        <location filename="../pictures/distributionplot.cpp" line="105"/>
        <source>free path, nm</source>
        <translation>свободный пробег, нм</translation>
    </message>
    <message>
        <location filename="../pictures/distributionplot.cpp" line="106"/>
        <source>probability density, s/m</source>
        <translation>плотность вероятности, с/м</translation>
    </message>
    <message>
        <location filename="../pictures/distributionplot.cpp" line="106"/>
        <source>probability density, 1/nm</source>
        <translation>плотность вероятности, 1/нм</translation>
    </message>
    <message numerus="yes">
        <location filename="../pictures/distributionplot.cpp" line="116"/>
        <source>%1, measured: %n discs</source>
        <translation>
            <numerusform>%1, измерено дисков: %n</numerusform>
            <numerusform>%1, измерено дисков: %n</numerusform>
            <numerusform>%1, измерено дисков: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../pictures/distributionplot.cpp" line="117"/>
        <source>%1, measured: %n paths</source>
        <translation>
            <numerusform>%1, измерено пробегов: %n</numerusform>
            <numerusform>%1, измерено пробегов: %n</numerusform>
            <numerusform>%1, измерено пробегов: %n</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../pictures/distributionplot.cpp" line="119"/>
        <source>%1, 2-D Maxwell, sigma %2 m/s; %3</source>
        <translation>%1, двумерный Максвелл, сигма %2 м/с; %3</translation>
    </message>
    <message>
        <location filename="../pictures/distributionplot.cpp" line="120"/>
        <source>%1, exponential, measured mean %2 nm; %3</source>
        <translation>%1, экспонента, измеренное среднее %2 нм; %3</translation>
    </message>
    <message>
        <location filename="../outputs/table.cpp" line="59"/>
        <source>paths</source>
        <translation>пробеги</translation>
    </message>
    <message>
        <location filename="../pictures/distributionplot.cpp" line="102"/>
        <source>Speeds after %1 ns against the 2-D Maxwell distribution</source>
        <translation>Скорости через %1 нс и двумерное распределение Максвелла</translation>
    </message>
    <message>
        <location filename="../pictures/distributionplot.cpp" line="161"/>
        <source>Mean kinetic energy per disc against time, m1 %1 amu, m2 %2 amu</source>
        <translation>Средняя кинетическая энергия диска во времени, m1 %1 а.е.м., m2 %2 а.е.м.</translation>
    </message>
    <message>
        <location filename="../pictures/distributionplot.cpp" line="164"/>
        <source>simulated time, ns</source>
        <translation>модельное время, нс</translation>
    </message>
    <message>
        <location filename="../pictures/distributionplot.cpp" line="164"/>
        <source>mean kinetic energy, yJ</source>
        <translation>средняя кинетическая энергия, иДж</translation>
    </message>
    <message>
        <location filename="../pictures/distributionplot.cpp" line="176"/>
        <source>%1, measured; last quarter %2 of the even share</source>
        <translation>%1, измерено; в последней четверти %2 равной доли</translation>
    </message>
    <message>
        <location filename="../pictures/distributionplot.cpp" line="182"/>
        <source>equipartition: the mean energy per disc, %1 yJ</source>
        <translation>равнораспределение: средняя энергия на диск, %1 иДж</translation>
    </message>
    <message>
        <location filename="../outputs/table.cpp" line="241"/>
        <source>Energies: even share %1 yJ per disc; over the last quarter red has %2 and blue %3 of it; red over blue %4 at the start, %5 at the end
</source>
        <translation>Энергии: равная доля %1 иДж на диск; в последней четверти у красных %2, у синих %3 этой доли; отношение красных к синим %4 в начале, %5 в конце
</translation>
    </message>
    <message>
        <location filename="../labtool.cpp" line="134"/>
        <source>signal %1</source>
        <translation>сигналом %1</translation>
    </message>
    <message>
        <location filename="../labtool.cpp" line="161"/>
        <source>--csv, --plot: %1 and %2 are the same file; the picture would replace the table</source>
        <translation>--csv, --plot: %1 и %2 — один и тот же файл; рисунок заменил бы таблицу</translation>
    </message>
    <message>
        <location filename="../labtool.cpp" line="166"/>
        <source>--plot: %1 is standard output, which carries the table; a picture needs a file of its own</source>
        <translation>--plot: %1 — стандартный вывод, в нём таблица; рисунку нужен собственный файл</translation>
    </message>
    <message>
        <location filename="../labtool.cpp" line="344"/>
        <source>cannot write %1: the picture could not be encoded</source>
        <translation>не удаётся записать %1: рисунок не удалось закодировать</translation>
    </message>
    <message>
        <location filename="../labtool.cpp" line="354"/>
        <source>keeping the 1 finished point</source>
        <translation>сохранена 1 законченная точка</translation>
    </message>
    <message>
        <location filename="../labtool.cpp" line="355"/>
        <source>keeping the %1 finished points</source>
        <translation>сохранено законченных точек: %1</translation>
    </message>
    <message>
        <location filename="../labtool.cpp" line="356"/>
        <source>no point had finished, so no file is written and existing ones stay as they are</source>
        <translation>ни одна точка не закончена, поэтому файлы не записаны, а существующие остались как были</translation>
    </message>
    <message>
        <location filename="../labtool.cpp" line="364"/>
        <source>interrupted by %1; a part is written only once all its runs are done, so no file is written and existing ones stay as they are</source>
        <translation>прервано сигналом %1; часть записывается, только когда закончены все её прогоны, поэтому файлы не записаны, а существующие остались как были</translation>
    </message>
    <message>
        <location filename="../labtool.cpp" line="368"/>
        <source>interrupted by %1 with the runs in child processes; %2</source>
        <translation>прервано сигналом %1 при прогонах в дочерних процессах; %2</translation>
    </message>
    <message>
        <location filename="../labtool.cpp" line="372"/>
        <source>in frame %1 of run %2 of %3</source>
        <translation>в кадре %1 прогона %2 из %3</translation>
    </message>
    <message>
        <location filename="../labtool.cpp" line="373"/>
        <source>in frame %1 of point %2 of %3</source>
        <translation>в кадре %1 точки %2 из %3</translation>
    </message>
    <message>
        <location filename="../labtool.cpp" line="387"/>
        <source>run %1/%2, frame %3/%4 (%5 %)</source>
        <translation>прогон %1/%2, кадр %3/%4 (%5 %)</translation>
    </message>
    <message>
        <location filename="../labtool.cpp" line="445"/>
        <source>cannot write standard output: %1</source>
        <translation>не удаётся записать стандартный вывод: %1</translation>
    </message>
    <message>
        <location filename="../labtool.cpp" line="375"/>
        <source>interrupted by %1 %2; %3</source>
        <translation>прервано сигналом %1 %2; %3</translation>
    </message>
    <message>
        <location filename="../labtool.cpp" line="97"/>
        <source>%1; %2 runs/s, %3 left</source>
        <translation>%1; %2 прогонов/с, осталось %3</translation>
    </message>
    <message>
        <location filename="../labtool.cpp" line="98"/>
        <source>%1; %2 sub-steps/s, %3 left</source>
        <translation>%1; %2 подшагов/с, осталось %3</translation>
    </message>
    <message>
        <location filename="../labtool.cpp" line="386"/>
        <source>runs done %1/%2</source>
        <translation>прогонов готово %1/%2</translation>
    </message>
    <message>
        <location filename="../labtool.cpp" line="409"/>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Справка: «%1 --help».</translation>
    </message>
    <message>
        <location filename="../labtool.cpp" line="423"/>
        <source>warning: %1</source>
        <translation>предупреждение: %1</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="546"/>
        <location filename="../runs/merge.cpp" line="40"/>
        <source>%1: missing value (%2)</source>
        <translation>%1: не хватает значения (%2)</translation>
    </message>
    <message>
        <location filename="../runs/merge.cpp" line="42"/>
        <source>merge: %1: unknown option; merge takes --csv FILE, --plot FILE and the parts&apos; files</source>
        <translation>merge: %1: неизвестный параметр; merge принимает --csv ФАЙЛ, --plot ФАЙЛ и файлы частей</translation>
    </message>
    <message>
        <location filename="../runs/merge.cpp" line="50"/>
        <source>merge: give the files of the parts, which --shard K/N --csv FILE writes</source>
        <translation>merge: укажите файлы частей, которые записывает --shard K/N --csv ФАЙЛ</translation>
    </message>
    <message>
        <location filename="../runs/merge.cpp" line="75"/>
        <source>%1: cannot read it: %2</source>
        <translation>%1: не удаётся прочитать: %2</translation>
    </message>
    <message>
        <location filename="../runs/merge.cpp" line="87"/>
        <source>%1: a part of another sweep than %2: its options are &quot;%3&quot;, those of %2 &quot;%4&quot;</source>
        <translation>%1: часть другой серии, чем %2: её параметры «%3», а у %2 «%4»</translation>
    </message>
    <message>
        <location filename="../runs/merge.cpp" line="92"/>
        <source>%1: one of %2 parts, but %3 is one of %4</source>
        <translation>%1: одна из %2 частей, а %3 — одна из %4</translation>
    </message>
    <message>
        <location filename="../runs/merge.cpp" line="99"/>
        <source>%1: part %2 of %3 again, already read from %4</source>
        <translation>%1: часть %2 из %3 повторно, она уже прочитана из %4</translation>
    </message>
    <message>
        <location filename="../runs/merge.cpp" line="111"/>
        <source>part %1 of %2 is missing</source>
        <translation>нет части %1 из %2</translation>
    </message>
    <message>
        <location filename="../runs/merge.cpp" line="112"/>
        <source>parts %1 of %2 are missing</source>
        <translation>нет частей %1 из %2</translation>
    </message>
    <message>
        <location filename="../runs/merge.cpp" line="122"/>
        <source>%1: run %2 does not fit the other parts</source>
        <translation>%1: прогон %2 не согласуется с другими частями</translation>
    </message>
    <message>
        <location filename="../runs/merge.cpp" line="129"/>
        <source>run %1 of %2 is in none of the parts</source>
        <translation>прогона %1 из %2 нет ни в одной части</translation>
    </message>
    <message>
        <location filename="../runs/merge.cpp" line="177"/>
        <source>%1: run %2 is not the run of the sweep&apos;s options there</source>
        <translation>%1: прогон %2 не тот, что задают в этом месте параметры серии</translation>
    </message>
    <message>
        <location filename="../runs/merge.cpp" line="191"/>
        <source>%1: is one of the parts merged; write the merge to another file</source>
        <translation>%1: это одна из сводимых частей; запишите свод в другой файл</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="52"/>
        <source>a whole number from %1 to %2</source>
        <translation>целое число от %1 до %2</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="77"/>
        <source>%1: expected %2, got &quot;%3&quot;</source>
        <translation>%1: ожидается %2, получено «%3»</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="107"/>
        <source> (%1 runs from %2 to %3)</source>
        <translation> (%1 — от %2 до %3)</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="112"/>
        <source> (seed runs from 0 to %1)</source>
        <translation> (seed — от 0 до %1)</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="113"/>
        <source> (dt is a number of nanoseconds above 0)</source>
        <translation> (dt — число наносекунд больше 0)</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="119"/>
        <source>NAME=FIRST:LAST:STRIDE with a setting&apos;s name, seed or dt, FIRST &lt;= LAST in its range and STRIDE above 0, at most %1 points</source>
        <translation>ИМЯ=ПЕРВОЕ:ПОСЛЕДНЕЕ:ШАГ с именем настройки, seed или dt, ПЕРВОЕ &lt;= ПОСЛЕДНЕЕ в её пределах и ШАГ больше 0, не больше %1 точек</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="584"/>
        <source>--sweep, --seeds: %1 points of %2 seeds make %3 runs, more than the %4 one call of the tool runs; use fewer points or seeds, or split the sweep</source>
        <translation>--sweep, --seeds: %1 точек по %2 начальных чисел дают %3 прогонов, больше %4, которые выполняет один вызов программы; возьмите меньше точек или начальных чисел либо разделите серию</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="599"/>
        <source>--sweep, --seeds, --steps: the results of the %1 runs would take about %2 MB until they are written, more than the %3 MB the tool holds; use fewer runs or shorter ones</source>
        <translation>--sweep, --seeds, --steps: результаты %1 прогонов до записи заняли бы около %2 МБ, больше %3 МБ, которые держит программа; возьмите меньше прогонов или покороче</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="530"/>
        <source>%1: unknown option (see --help)</source>
        <translation>%1: неизвестный параметр (см. --help)</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="235"/>
        <source>a number of nanoseconds above 0</source>
        <translation>число наносекунд больше 0</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="342"/>
        <source>step or exact</source>
        <translation>step или exact</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="322"/>
        <source>demonstration or physical</source>
        <translation>demonstration или physical</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="429"/>
        <source>speed, path or energy</source>
        <translation>speed, path или energy</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="407"/>
        <location filename="../runs/merge.cpp" line="40"/>
        <source>a file name</source>
        <translation>имя файла</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="416"/>
        <source>a file name ending in .png or .svg</source>
        <translation>имя файла, оканчивающееся на .png или .svg</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="395"/>
        <source>K/N, part K of N parts, N from 1 to %1</source>
        <translation>K/N, часть K из N частей, N от 1 до %1</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="472"/>
        <source>--time: give either --frames or --time, not both</source>
        <translation>--time: укажите либо --frames, либо --time, но не оба</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="726"/>
        <source>--time: %1 ns is more than %2 frames of %3 ns</source>
        <translation>--time: %1 нс — больше %2 кадров по %3 нс</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="480"/>
        <source>--compare: compares the step with the exact engine; leave out --method exact</source>
        <translation>--compare: сравнивает шаг с точным движком; уберите --method exact</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="285"/>
        <source>number of frames, {min} to {max} (default {default});
--steps N is its older name</source>
        <translation>число кадров, от {min} до {max} (по умолчанию {default});
--steps N — его прежнее имя</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="296"/>
        <source>or the simulated time in nanoseconds</source>
        <translation>или модельное время в наносекундах</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="301"/>
        <source>simulated time of one frame (default {default}, the 17 ms frame)</source>
        <translation>модельное время одного кадра (по умолчанию {default}, кадр в 17 мс)</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="309"/>
        <source>sub-steps a frame is split into, {min} to {max} (default: as the
demonstration splits it for the gas, for a sweep the most
any of its points needs; --substeps 1 steps each frame
whole)</source>
        <translation>на сколько подшагов делится кадр, от {min} до {max} (по умолчанию —
как делит демонстрация для этого газа, для перебора — как
нужно самой требовательной его точке; --substeps 1 шагает
каждый кадр целиком)</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="318"/>
        <source>demonstration (default), the speeds the demonstration
draws, scaled by (kT/m)^(1/4) and far colder than T, or
physical, the 2-D Maxwell distribution at T for every
species</source>
        <translation>demonstration (по умолчанию) — скорости, как их разыгрывает
демонстрация, с масштабом (kT/m)^(1/4), гораздо холоднее T,
или physical — двумерное распределение Максвелла при T для
каждого вида</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="329"/>
        <source>seed of the set-up&apos;s random draws, {min} to {max} (default {default})</source>
        <translation>начальное число случайных розыгрышей, от {min} до {max}
(по умолчанию {default})</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="339"/>
        <source>step (default), the demonstration&apos;s time step, or exact,
the event-driven engine over the same simulated time</source>
        <translation>step (по умолчанию), шаг по времени демонстрации, или exact,
событийный движок за то же модельное время</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="349"/>
        <source>the exact engine beside the step from the same start, with
the step&apos;s ratio to it</source>
        <translation>точный движок рядом с шагом из того же начала и отношение
шага к нему</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="355"/>
        <location filename="../options/commandline.cpp" line="361"/>
        <source>NAME=FIRST:LAST:STRIDE</source>
        <translation>ИМЯ=ПЕРВОЕ:ПОСЛЕДНЕЕ:ШАГ</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="356"/>
        <source>one run per value of a setting above, of the seed or of
the frame dt, e.g. count1=100:500:50, seed=1:20:1 or
dt=0.01:0.07:0.02; a row is the single run with the same
setting, seed and --substeps</source>
        <translation>по прогону на каждое значение параметра выше, начального
числа или кадра dt, например count1=100:500:50, seed=1:20:1
или dt=0.01:0.07:0.02; строка совпадает с отдельным прогоном
с тем же параметром, начальным числом и --substeps</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="371"/>
        <source>run each point from N seeds, seed to seed + N - 1, and
average them; the errors then come from the spread between
the seeds (default {default})</source>
        <translation>прогнать каждую точку с N начальных чисел, от seed до
seed + N - 1, и усреднить; погрешности тогда берутся из
разброса между ними (по умолчанию {default})</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="381"/>
        <source>runs at once, each in a process of its own (default: one
per core); the output is the same for any N</source>
        <translation>сколько прогонов идёт сразу, каждый в своём процессе (по
умолчанию — по одному на ядро); вывод не зависит от N</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="390"/>
        <source>only part K of the N parts that the runs are dealt into, each
about as long, into the file that --csv names; the command
mean-free-path-lab merge [--csv FILE] [--plot FILE] PART...
then writes the table and the files of the whole sweep</source>
        <translation>только часть K из N частей, на которые делятся прогоны, каждая
примерно равной длительности, в файл, названный --csv; команда
mean-free-path-lab merge [--csv ФАЙЛ] [--plot ФАЙЛ] ЧАСТЬ...
затем записывает таблицу и файлы всей серии</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="244"/>
        <source>FILE</source>
        <translation>ФАЙЛ</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="404"/>
        <source>one row per run as comma-separated values; - for standard
output, the table then going to standard error</source>
        <translation>по строке на прогон, значения через запятую; - для
стандартного вывода, таблица тогда идёт в стандартный поток
ошибок</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="412"/>
        <source>a picture, PNG or SVG by the name&apos;s ending (.png, .svg):
with --sweep the measured paths and forecasts against the
setting, with --histogram the distribution</source>
        <translation>рисунок, PNG или SVG по окончанию имени (.png, .svg): с
--sweep измеренные пробеги и прогнозы в зависимости от
параметра, с --histogram распределение</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="420"/>
        <source>KIND</source>
        <translation>ВИД</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="421"/>
        <source>speed, path or energy: --plot draws and --csv writes that
distribution of the runs against its theory instead:
speed, the speeds at the end against the 2-D Maxwell
distribution of the gas&apos;s energy shared evenly; path, the
distances travelled between collisions against the
exponential of their measured mean; energy, each species&apos;
mean kinetic energy against time beside the even share</source>
        <translation>speed, path или energy: --plot рисует, а --csv записывает
вместо этого распределение прогонов рядом с теорией:
speed — скорости в конце и двумерное распределение
Максвелла для поровну разделённой энергии газа; path —
пути между столкновениями и экспонента с их измеренным
средним; energy — средняя кинетическая энергия каждого
вида во времени рядом с равной долей</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="436"/>
        <source>the version</source>
        <translation>версия</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="439"/>
        <source>this text</source>
        <translation>эта справка</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="477"/>
        <source>--time: a sweep over dt runs the same frames at every point, each of its own length, and so no one time; give --frames</source>
        <translation>--time: серия по dt прогоняет в каждой точке одни и те же кадры, каждый своей длины, и потому не одно время; укажите --frames</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="485"/>
        <source>--seeds: a sweep over the seed runs its seeds already</source>
        <translation>--seeds: серия по начальному числу и так прогоняет свои начальные числа</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="489"/>
        <source>--seeds: the last seed, seed + N - 1, would lie past the largest seed; give a lower --seed or fewer --seeds</source>
        <translation>--seeds: последнее начальное число, seed + N - 1, вышло бы за наибольшее; укажите меньшее --seed или меньше --seeds</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="495"/>
        <source>--histogram: pools the runs of one gas; sweep only the seed, or give --seeds</source>
        <translation>--histogram: объединяет прогоны одного газа; перебирайте только seed или укажите --seeds</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="500"/>
        <source>--histogram: draws the runs of one method; leave out --compare</source>
        <translation>--histogram: рисует прогоны одного метода; уберите --compare</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="506"/>
        <source>--plot: a plot needs a series; give --sweep or --histogram as well</source>
        <translation>--plot: графику нужен ряд данных; укажите также --sweep или --histogram</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="511"/>
        <source>--plot: a part has no picture of its own; give --plot to merge</source>
        <translation>--plot: у части нет своего рисунка; укажите --plot для merge</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="516"/>
        <source>--shard: give --csv FILE for the part, which merge reads</source>
        <translation>--shard: укажите --csv ФАЙЛ для части, его читает merge</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="539"/>
        <source>%1: takes no value</source>
        <translation>%1: не принимает значения</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="674"/>
        <source>--substeps %1 steps each frame %2 times as coarsely as the demonstration, which splits it into %3 sub-steps for this gas: a step that coarse misses collisions and finds others late, so that the paths come out too long</source>
        <translation>--substeps %1 шагает каждый кадр в %2 раза грубее демонстрации, которая делит его на %3 подшагов для этого газа: столь грубый шаг пропускает столкновения, а другие находит поздно, и пробеги выходят слишком длинными</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="708"/>
        <source>--dt: a frame of %1 ns needs %2 sub-steps as the demonstration splits it, more than the %3 a frame may take; give a shorter --dt, or --substeps</source>
        <translation>--dt: кадру в %1 нс нужно %2 подшагов, как его делит демонстрация, больше %3, допустимых для кадра; укажите --dt короче или --substeps</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="764"/>
        <source>
The run:
</source>
        <translation>
Прогон:
</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="765"/>
        <source>
Output (a table on standard output in any case):
</source>
        <translation>
Вывод (таблица в стандартный вывод в любом случае):
</translation>
    </message>
    <message>
        <location filename="../options/options.cpp" line="76"/>
        <source>seed</source>
        <translation>начальное число</translation>
    </message>
    <message>
        <location filename="../options/options.cpp" line="77"/>
        <source>frame dt, ns</source>
        <translation>кадр dt, нс</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="763"/>
        <source>  (a count above %1 with --method exact only)
</source>
        <translation>  (число дисков больше %1 — только с --method exact)
</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="767"/>
        <source>
Columns: the forecast of kinetic theory; travelled, the mean distance moved
between collisions (wall bounces included), which the forecast predicts and the
demonstration&apos;s graph measures, and straight, the mean straight line from one
collision point to the next, which a wall bounce shortens, each over every disc
of the species from its first collision on, with its standard error and its
ratio to the forecast; paths completed; collisions; tracked, the tracked
disc&apos;s mean distance travelled as the demonstration&apos;s graph gathers it;
packing, the fraction of the box the discs cover; kinetic T, the gas&apos;s
temperature from its mean kinetic energy, kT per disc. The method exact counts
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
график демонстрации; заполн. — доля ящика, которую покрывают диски; кинет. T —
температура газа по его средней кинетической энергии, kT на диск. Метод
exact считает каждое столкновение в его момент; в файле у каждой строки
указан метод. Длины — в нм.
</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="779"/>
        <source>
Gases refused before the run:
  - a step in which a fast disc, at %1 times the root-mean-square speed of its
    species (or of the speed that collisions bring it to by sharing the energy
    evenly), would move further than the box&apos;s shorter side less its diameter:
    it would end outside the box;
  - a packing above %2 (hard discs pack at most %3);
  - more than %4 pairs of discs to test for a collision in one step, which
    would make each step, and an interrupt waiting for it, last long;
  - for --method exact and --compare, a packing above %5, or a box whose
    shorter side leaves its two largest discs no room to pass;
  - more than %6 runs in one call, or results of more than %7 MB.
A packing above close packing runs, with a warning. A gas whose discs keep
meeting at one instant stops the exact engine with a message.
</source>
        <translation>
Газы, отклоняемые до прогона:
  - шаг, за который быстрый диск со скоростью в %1 раза выше среднеквадратичной
    для его вида (или той, к которой его приводят столкновения, деля энергию
    поровну) прошёл бы больше, чем короткая сторона ящика без его диаметра:
    он оказался бы вне ящика;
  - заполнение выше %2 (твёрдые диски заполняют не более %3);
  - больше %4 пар дисков для проверки столкновений за один шаг: каждый шаг,
    а с ним и ожидание прерывания, длились бы долго;
  - для --method exact и --compare — заполнение выше %5 или ящик, короткая
    сторона которого не даёт двум самым большим дискам разойтись;
  - больше %6 прогонов за один вызов или результаты больше %7 МБ.
Заполнение выше плотной упаковки допускается, с предупреждением. Газ, диски
которого сталкиваются снова и снова в один и тот же момент, останавливает
точный движок с сообщением.
</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="800"/>
        <source>
Files: a file is replaced only by a complete new one, and the CSV and the plot
are written together or not at all; a device or a FIFO is written into, a FIFO
once it has a reader. A picture never goes to standard output.
SIGINT (Ctrl-C), SIGTERM, SIGHUP and SIGPIPE stop the run at the next step and
write the points finished so far; with none finished, no file is touched. One
that the tool starts with ignored (SIGHUP under nohup) stays ignored. A closed
reader or a failed write of standard output stops the run the same way.
Statuses: 0 done, 1 an output could not be written, 2 bad options or a gas
refused, 128 + the signal&apos;s number when interrupted (130 for Ctrl-C, 141 for a
closed reader of standard output).
</source>
        <translation>
Файлы: файл заменяется только полным новым, а CSV и рисунок записываются
вместе или не записываются вовсе; в устройство или FIFO пишется напрямую, в
FIFO — когда у него есть читатель. Рисунок никогда не идёт в стандартный вывод.
SIGINT (Ctrl-C), SIGTERM, SIGHUP и SIGPIPE останавливают прогон на следующем
шаге и записывают законченные точки; если ни одна не закончена, файлы не
трогаются. Сигнал, игнорируемый при запуске (SIGHUP под nohup), остаётся
игнорируемым. Закрытый читатель или неудачная запись стандартного вывода
останавливают прогон так же.
Коды выхода: 0 — готово, 1 — не удалось записать вывод, 2 — неверные
параметры или отклонённый газ, 128 + номер сигнала при прерывании (130 для
Ctrl-C, 141 для закрытого читателя стандартного вывода).
</translation>
    </message>
    <message>
        <location filename="../options/commandline.cpp" line="757"/>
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
        <location filename="../options/commandline.cpp" line="645"/>
        <source>  --%1 N  %2, %3 to %4 (default %5)
</source>
        <translation>  --%1 N  %2, от %3 до %4 (по умолчанию %5)
</translation>
    </message>
    <message>
        <location filename="../outputs/table.cpp" line="50"/>
        <source>nm</source>
        <translation>нм</translation>
    </message>
    <message>
        <location filename="../outputs/table.cpp" line="51"/>
        <source>species</source>
        <translation>вид</translation>
    </message>
    <message>
        <location filename="../outputs/table.cpp" line="52"/>
        <source>forecast</source>
        <translation>прогноз</translation>
    </message>
    <message>
        <location filename="../outputs/table.cpp" line="53"/>
        <source>travelled</source>
        <translation>пройдено</translation>
    </message>
    <message>
        <location filename="../outputs/table.cpp" line="54"/>
        <location filename="../outputs/table.cpp" line="57"/>
        <source>se</source>
        <translation>ош.</translation>
    </message>
    <message>
        <location filename="../outputs/table.cpp" line="55"/>
        <location filename="../outputs/table.cpp" line="58"/>
        <source>ratio</source>
        <translation>отн.</translation>
    </message>
    <message>
        <location filename="../outputs/table.cpp" line="56"/>
        <source>straight</source>
        <translation>прямая</translation>
    </message>
    <message>
        <location filename="../outputs/table.cpp" line="60"/>
        <source>collisions</source>
        <translation>столкнов.</translation>
    </message>
    <message>
        <location filename="../outputs/table.cpp" line="61"/>
        <source>tracked</source>
        <translation>отслеж.</translation>
    </message>
    <message>
        <location filename="../outputs/table.cpp" line="62"/>
        <source>packing</source>
        <translation>заполн.</translation>
    </message>
    <message>
        <location filename="../outputs/table.cpp" line="63"/>
        <source>kinetic T</source>
        <translation>кинет. T</translation>
    </message>
    <message>
        <location filename="../outputs/table.cpp" line="63"/>
        <source>K</source>
        <translation>К</translation>
    </message>
    <message>
        <location filename="../outputs/table.cpp" line="81"/>
        <source>%1 to %2 by %3 (swept)</source>
        <translation>от %1 до %2 с шагом %3 (перебор)</translation>
    </message>
    <message numerus="yes">
        <location filename="../outputs/table.cpp" line="160"/>
        <source>Run: %n frames of %1 ns%2, seed %3
</source>
        <translation>
            <numerusform>Прогон: кадров — %n, по %1 нс%2, начальное число %3
</numerusform>
            <numerusform>Прогон: кадров — %n, по %1 нс%2, начальное число %3
</numerusform>
            <numerusform>Прогон: кадров — %n, по %1 нс%2, начальное число %3
</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../outputs/table.cpp" line="195"/>
        <source>mean</source>
        <translation>среднее</translation>
    </message>
    <message numerus="yes">
        <location filename="../outputs/table.cpp" line="252"/>
        <source>Speeds, %1: %n discs against the 2-D Maxwell distribution with sigma %2 m/s from the energy shared evenly; %3
</source>
        <translation>
            <numerusform>Скорости, %1: %n диск и двумерное распределение Максвелла с сигмой %2 м/с по поровну разделённой энергии; %3
</numerusform>
            <numerusform>Скорости, %1: %n диска и двумерное распределение Максвелла с сигмой %2 м/с по поровну разделённой энергии; %3
</numerusform>
            <numerusform>Скорости, %1: %n дисков и двумерное распределение Максвелла с сигмой %2 м/с по поровну разделённой энергии; %3
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../outputs/table.cpp" line="258"/>
        <source>Paths, %1: %n paths against the exponential distribution with the measured mean %2 nm; %3
</source>
        <translation>
            <numerusform>Пробеги, %1: %n пробег и экспоненциальное распределение с измеренным средним %2 нм; %3
</numerusform>
            <numerusform>Пробеги, %1: %n пробега и экспоненциальное распределение с измеренным средним %2 нм; %3
</numerusform>
            <numerusform>Пробеги, %1: %n пробегов и экспоненциальное распределение с измеренным средним %2 нм; %3
</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../outputs/table.cpp" line="89"/>
        <source>Speeds: the 2-D Maxwell distribution at T, every species at T from the start; kinetic T, from the mean energy kT per disc, stays at T
</source>
        <translation>Скорости: двумерное распределение Максвелла при T, все виды при T с самого начала; кинет. T, по средней энергии kT на диск, остаётся равной T
</translation>
    </message>
    <message>
        <location filename="../outputs/table.cpp" line="91"/>
        <source>Speeds: as the demonstration draws them, a Maxwell speed of three degrees of freedom scaled by (kT/m)^(1/4) taken as m/s; the gas is far colder than T, as kinetic T, from the mean energy kT per disc, shows (--speeds physical draws them at T)
</source>
        <translation>Скорости: как их разыгрывает демонстрация, скорость Максвелла трёх степеней свободы с масштабом (kT/m)^(1/4), взятым как м/с; газ гораздо холоднее T, что показывает кинет. T по средней энергии kT на диск (--speeds physical разыгрывает их при T)
</translation>
    </message>
    <message>
        <location filename="../outputs/table.cpp" line="107"/>
        <source>%1 (no error)</source>
        <translation>%1 (без ошибки)</translation>
    </message>
    <message>
        <location filename="../outputs/table.cpp" line="115"/>
        <source>     each frame in one sub-step%1%2
</source>
        <translation>     каждый кадр — один подшаг%1%2
</translation>
    </message>
    <message numerus="yes">
        <location filename="../outputs/table.cpp" line="116"/>
        <source>     each frame in %n sub-steps%1%2
</source>
        <translation>
            <numerusform>     каждый кадр разбит на %n подшаг%1%2
</numerusform>
            <numerusform>     каждый кадр разбит на %n подшага%1%2
</numerusform>
            <numerusform>     каждый кадр разбит на %n подшагов%1%2
</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../outputs/table.cpp" line="139"/>
        <source>%1 to %2 (averaged)</source>
        <translation>от %1 до %2 (усреднено)</translation>
    </message>
    <message>
        <location filename="../outputs/table.cpp" line="142"/>
        <source> of %1 ns</source>
        <translation> по %1 нс</translation>
    </message>
    <message>
        <location filename="../outputs/table.cpp" line="145"/>
        <source> (%1 ns simulated)</source>
        <translation> (%1 нс модельного времени)</translation>
    </message>
    <message>
        <location filename="../outputs/table.cpp" line="147"/>
        <source>, as the demonstration steps them</source>
        <translation>, как шагает демонстрация</translation>
    </message>
    <message>
        <location filename="../outputs/table.cpp" line="149"/>
        <source>Gas: T %1 K; red m %2 amu, r %3 nm, N %4; blue m %5 amu, r %6 nm, N %7; box %8 x %9 nm
</source>
        <translation>Газ: T %1 К; красные m %2 а.е.м., r %3 нм, N %4; синие m %5 а.е.м., r %6 нм, N %7; ящик %8 x %9 нм
</translation>
    </message>
    <message>
        <location filename="../outputs/table.cpp" line="163"/>
        <source>Travelled is the distance moved between collisions, wall bounces included, as the graph measures it; straight is the chord.
</source>
        <translation>Пройдено — путь между столкновениями с отражениями от стенок, как его измеряет график; прямая — хорда.
</translation>
    </message>
    <message>
        <location filename="../outputs/table.cpp" line="170"/>
        <source>Method: step, beside the exact event-driven engine from the same start
</source>
        <translation>Метод: шаг, рядом с точным событийным движком из того же начала
</translation>
    </message>
    <message>
        <location filename="../outputs/table.cpp" line="173"/>
        <source>Method: exact, event-driven over the same simulated time
</source>
        <translation>Метод: точный, событийный, за то же модельное время
</translation>
    </message>
    <message>
        <location filename="../outputs/table.cpp" line="174"/>
        <source>Method: step
</source>
        <translation>Метод: шаг
</translation>
    </message>
    <message>
        <location filename="../outputs/table.cpp" line="217"/>
        <source>%1 step/exact: travelled %2, straight %3
</source>
        <translation>%1 шаг/точный: пройдено %2, прямая %3
</translation>
    </message>
    <message>
        <location filename="../options/gaschecks.cpp" line="18"/>
        <source>--%1: the box side %2 nm is smaller than the diameter %3 nm of a %4 disc</source>
        <translation>--%1: сторона ящика %2 нм меньше диаметра %3 нм диска вида «%4»</translation>
    </message>
    <message>
        <location filename="../options/gaschecks.cpp" line="30"/>
        <source>--width, --height: the box&apos;s shorter side, %1 nm, is the diameter of a %2 disc and leaves it no room to move; use a larger box</source>
        <translation>--width, --height: короткая сторона ящика, %1 нм, равна диаметру диска вида «%2» и не оставляет ему места для движения; возьмите ящик побольше</translation>
    </message>
    <message>
        <location filename="../options/gaschecks.cpp" line="55"/>
        <source>--count1, --count2, --radius1, --radius2: the discs would cover the box %1 times over (packing %1), but hard discs fit into at most %2 of it; above %3 they lie on one another, several deep, and that is no gas; use fewer or smaller discs, or a larger box</source>
        <translation>--count1, --count2, --radius1, --radius2: диски покрыли бы ящик %1 раз (заполнение %1), а твёрдые диски заполняют не более %2 его; выше %3 они лежат друг на друге в несколько слоёв, и это уже не газ; возьмите меньше дисков или поменьше либо ящик побольше</translation>
    </message>
    <message>
        <location filename="../options/gaschecks.cpp" line="70"/>
        <source>--count1, --count2, --radius1, --radius2: one step would test about %1 pairs of discs for a collision, where at most %2 are run, a fraction of a second&apos;s work: every disc is compared with all the discs within reach of the largest one (radius %3 nm), and %4 discs crowd a %5 x %6 nm box at that reach; use closer radii, fewer discs or a larger box</source>
        <translation>--count1, --count2, --radius1, --radius2: один шаг проверял бы на столкновение около %1 пар дисков, а выполняется не больше %2, работа на долю секунды: каждый диск сравнивается со всеми дисками в пределах досягаемости самого большого (радиус %3 нм), а %4 дисков теснятся в ящике %5 x %6 нм на таком расстоянии; возьмите более близкие радиусы, меньше дисков или ящик побольше</translation>
    </message>
    <message>
        <location filename="../options/gaschecks.cpp" line="95"/>
        <source>--dt: a step of %1 ns is longer than a %2 disc can travel inside the box: at %3 nm/ns (%4 times the root-mean-square speed) it crosses the %5 nm between the walls (the box&apos;s shorter side less its diameter) in %6 ns; use steps of %6 ns or less (--dt over --substeps), or a larger box</source>
        <translation>--dt: шаг в %1 нс длиннее, чем диск вида «%2» может пройти внутри ящика: при %3 нм/нс (в %4 раза выше среднеквадратичной скорости) он проходит %5 нм между стенками (короткая сторона ящика без его диаметра) за %6 нс; возьмите шаг не больше %6 нс (--dt, делённое на --substeps) или ящик побольше</translation>
    </message>
    <message>
        <location filename="../options/pointsettings.cpp" line="23"/>
        <source>temperature, K</source>
        <translation>температура, К</translation>
    </message>
    <message>
        <location filename="../options/pointsettings.cpp" line="25"/>
        <source>red molecular mass, amu</source>
        <translation>молекулярная масса красных, а.е.м.</translation>
    </message>
    <message>
        <location filename="../options/pointsettings.cpp" line="27"/>
        <source>blue molecular mass, amu</source>
        <translation>молекулярная масса синих, а.е.м.</translation>
    </message>
    <message>
        <location filename="../options/pointsettings.cpp" line="29"/>
        <source>red disc radius, nm</source>
        <translation>радиус красного диска, нм</translation>
    </message>
    <message>
        <location filename="../options/pointsettings.cpp" line="31"/>
        <source>blue disc radius, nm</source>
        <translation>радиус синего диска, нм</translation>
    </message>
    <message>
        <location filename="../options/pointsettings.cpp" line="33"/>
        <source>number of red discs</source>
        <translation>число красных дисков</translation>
    </message>
    <message>
        <location filename="../options/pointsettings.cpp" line="35"/>
        <source>number of blue discs</source>
        <translation>число синих дисков</translation>
    </message>
    <message>
        <location filename="../options/pointsettings.cpp" line="37"/>
        <source>box width, nm</source>
        <translation>ширина ящика, нм</translation>
    </message>
    <message>
        <location filename="../options/pointsettings.cpp" line="39"/>
        <source>box height, nm</source>
        <translation>высота ящика, нм</translation>
    </message>
    <message>
        <location filename="../options/gaschecks.cpp" line="117"/>
        <source>--count1, --count2: both counts are 0; at least one species needs a disc (with none there is no forecast)</source>
        <translation>--count1, --count2: оба числа равны 0; хотя бы одному виду нужен диск (без дисков нет прогноза)</translation>
    </message>
    <message>
        <location filename="../options/gaschecks.cpp" line="143"/>
        <source>--method exact, --compare: the discs cover %1 of the box, more than the %2 the exact engine is run at: near close packing (%3) the randomly placed discs jam, and their collisions crowd into one instant without end; use fewer or smaller discs, a larger box, or the step alone</source>
        <translation>--method exact, --compare: диски покрывают %1 ящика, больше %2, при которых работает точный движок: вблизи плотной упаковки (%3) случайно расставленные диски заклинивает, и их столкновения без конца теснятся в одном моменте; возьмите меньше дисков или поменьше, ящик побольше или только шаг</translation>
    </message>
    <message>
        <location filename="../options/gaschecks.cpp" line="166"/>
        <source>two %1 discs</source>
        <translation>два диска вида «%1»</translation>
    </message>
    <message>
        <location filename="../options/gaschecks.cpp" line="167"/>
        <source>a %1 and a %2 disc</source>
        <translation>диск вида «%1» и диск вида «%2»</translation>
    </message>
    <message>
        <location filename="../options/gaschecks.cpp" line="168"/>
        <source>--method exact, --compare: the box&apos;s shorter side, %1 nm, leaves %2 no room to pass one another (they need more than %3 nm); two that overlap at the start, each against the opposite wall, would collide at one instant without end; use a box wider than %3 nm, or the step alone</source>
        <translation>--method exact, --compare: короткая сторона ящика, %1 нм, слишком узка, чтобы %2 разошлись (им нужно больше %3 нм); два диска, перекрытые в начале, каждый у противоположной стенки, сталкивались бы в одном моменте без конца; возьмите ящик шире %3 нм или только шаг</translation>
    </message>
    <message>
        <location filename="../options/gaschecks.cpp" line="184"/>
        <source>%1: %2 discs are for --method exact; the time step runs at most %3 of a species</source>
        <translation>%1: %2 дисков — только для --method exact; шаг по времени берёт не больше %3 дисков одного вида</translation>
    </message>
    <message>
        <location filename="../options/gaschecks.cpp" line="198"/>
        <source>the discs cover %1 of the box, more than the %2 that hard discs can fill: they overlap from the start and stay tangled, and the kinetic-theory forecast, made for a dilute gas, does not hold</source>
        <translation>диски покрывают %1 ящика, больше %2, которые могут заполнить твёрдые диски: они перекрываются с самого начала и остаются сцепленными, и прогноз кинетической теории, сделанный для разреженного газа, не выполняется</translation>
    </message>
    <message numerus="yes">
        <location filename="../pictures/sweepplot.cpp" line="149"/>
        <source>%n frames</source>
        <translation>
            <numerusform>%n кадр</numerusform>
            <numerusform>%n кадра</numerusform>
            <numerusform>%n кадров</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../pictures/sweepplot.cpp" line="152"/>
        <source>Mean free path against %1, %2 in one sub-step each</source>
        <translation>Длина свободного пробега от %1; %2, по одному подшагу</translation>
    </message>
    <message numerus="yes">
        <location filename="../pictures/sweepplot.cpp" line="153"/>
        <source>Mean free path against %1, %2 in %n sub-steps each</source>
        <translation>
            <numerusform>Длина свободного пробега от %1; %2, по %n подшагу</numerusform>
            <numerusform>Длина свободного пробега от %1; %2, по %n подшага</numerusform>
            <numerusform>Длина свободного пробега от %1; %2, по %n подшагов</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../pictures/sweepplot.cpp" line="156"/>
        <source>mean free path, nm</source>
        <translation>длина свободного пробега, нм</translation>
    </message>
    <message>
        <location filename="../pictures/sweepplot.cpp" line="174"/>
        <source>%1, travelled, ± one standard error</source>
        <translation>%1, пройдено, ± одна стандартная ошибка</translation>
    </message>
    <message>
        <location filename="../pictures/sweepplot.cpp" line="176"/>
        <source>%1, straight line</source>
        <translation>%1, прямая</translation>
    </message>
    <message>
        <location filename="../pictures/sweepplot.cpp" line="178"/>
        <source>%1, forecast</source>
        <translation>%1, прогноз</translation>
    </message>
    <message>
        <location filename="../runs/merge.cpp" line="163"/>
        <location filename="../runs/partfile.cpp" line="88"/>
        <source>%1: not a part written by mean-free-path-lab --shard</source>
        <translation>%1: это не часть, записанная mean-free-path-lab --shard</translation>
    </message>
    <message>
        <location filename="../runs/partfile.cpp" line="92"/>
        <source>%1: written by another version of the tool (%2; this one is %3)</source>
        <translation>%1: записан другой версией программы (%2; эта — %3)</translation>
    </message>
    <message>
        <location filename="../runs/partfile.cpp" line="108"/>
        <source>%1: line %2 is damaged</source>
        <translation>%1: строка %2 повреждена</translation>
    </message>
    <message>
        <location filename="../runs/partfile.cpp" line="117"/>
        <source>%1: incomplete or damaged after line %2</source>
        <translation>%1: неполный или повреждён после строки %2</translation>
    </message>
    <message>
        <location filename="../outputs/outputfile.cpp" line="89"/>
        <source>the name ends in /, as a folder&apos;s does</source>
        <translation>имя оканчивается на /, как у папки</translation>
    </message>
    <message>
        <location filename="../outputs/outputfile.cpp" line="91"/>
        <source>the name is %1 bytes long, more than the %2 a path may take</source>
        <translation>длина имени %1 байт, больше %2, допустимых для пути</translation>
    </message>
    <message>
        <location filename="../outputs/outputfile.cpp" line="98"/>
        <source>a part of the name is %1 bytes long, more than the %2 its folder allows</source>
        <translation>длина части имени %1 байт, больше %2, допустимых в её папке</translation>
    </message>
    <message>
        <location filename="../outputs/outputfile.cpp" line="152"/>
        <source>cannot write %1: %2</source>
        <translation>не удаётся записать %1: %2</translation>
    </message>
    <message>
        <location filename="../outputs/outputfile.cpp" line="153"/>
        <source>standard output</source>
        <translation>стандартный вывод</translation>
    </message>
    <message>
        <location filename="../outputs/outputfile.cpp" line="171"/>
        <source>it is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <location filename="../outputs/outputfile.cpp" line="180"/>
        <source>waiting for a reader of the FIFO %1; Ctrl-C stops the tool</source>
        <translation>ожидание читателя FIFO %1; Ctrl-C останавливает программу</translation>
    </message>
    <message>
        <location filename="../outputs/outputfile.cpp" line="203"/>
        <source>there is no folder %1</source>
        <translation>нет папки %1</translation>
    </message>
    <message>
        <location filename="../outputs/outputfile.cpp" line="283"/>
        <source>the write failed</source>
        <translation>запись не удалась</translation>
    </message>
    <message>
        <location filename="../runs/runqueue.cpp" line="143"/>
        <source>run %1: the exact engine stalled after %2 ns: its discs kept meeting at one instant, so that its time could not advance; the set-up holds discs that cannot part, such as two overlapping discs pressed between opposite walls; use a larger box, fewer or smaller discs, or --method step</source>
        <translation>прогон %1: точный движок застрял через %2 нс: его диски сталкивались снова и снова в один и тот же момент, и его время не могло продвинуться; в расстановке есть диски, которые не могут разойтись, например два перекрытых диска, зажатых между противоположными стенками; возьмите ящик побольше, меньше дисков или поменьше либо --method step</translation>
    </message>
    <message>
        <location filename="../runs/runqueue.cpp" line="303"/>
        <source>cannot start a process for run %1: %2</source>
        <translation>не удаётся запустить процесс для прогона %1: %2</translation>
    </message>
    <message>
        <location filename="../runs/runqueue.cpp" line="342"/>
        <source>run %1 ended without its result</source>
        <translation>прогон %1 закончился без результата</translation>
    </message>
    <message>
        <location filename="../text/labtext.cpp" line="34"/>
        <source>too few samples for a goodness of fit</source>
        <translation>слишком мало данных для оценки согласия</translation>
    </message>
</context>
</TS>
