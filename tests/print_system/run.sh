#!/usr/bin/env bash
# Prints through a real print system, never the machine's own: starts a
# private cupsd whose configuration, socket, spool, logs and output live in a
# temporary folder, adds a PDF queue (our own backend writes each job's PDF
# into that folder) as the default and a second queue that rejects jobs,
# and three queues driven by a PostScript printer's PPD (cups-pdf's, as a
# driver installs it, taking the filters' PDF) with their filters: A4 as the
# default paper, Letter as the default, A4 with non-zero hardware margins,
# and A4 whose four margins all differ, and papers of their own size (two
# continuous forms, the driver's A5, and that A5 within margins of 12
# points), and A5 fed long edge first (wider than long, a standard size
# turned) within four margins that all differ; their backend writes into a folder of its own (out/<queue>). It runs the print tests against it through
# CUPS_SERVER, and
# stops the cupsd it started by its process id. Exits 77 (skipped) with a message when
# cupsd or the tools are missing or cupsd cannot run here.
#   run.sh <print_system_tests executable> [its arguments]
# (any program may be run so, e.g. the print benchmark against that server)
set -u
tests=${1:?the print_system_tests executable}
shift

skip() {
  echo "SKIPPED: $*"
  exit 77
}

for tool in cupsd lpadmin cupsreject cupsaccept cupsdisable cupsenable pdftotext pdfinfo; do
  command -v "$tool" >/dev/null 2>&1 || [ -x "/usr/sbin/$tool" ] ||
    skip "$tool is not installed (the packages cups and poppler-utils bring it)"
done
PATH=$PATH:/usr/sbin
[ -d /usr/lib/cups/filter ] || skip "no CUPS filters in /usr/lib/cups"
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -r "$ppd" ] || skip "no PostScript printer PPD ($ppd, the package printer-driver-cups-pdf brings it)"

dir=$(mktemp -d "${TMPDIR:-/tmp}/shop-cups.XXXXXX") || skip "no temporary folder"
pid=
cleanup() {
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  fi
  rm -rf "$dir"
}
trap cleanup EXIT

# cupsd runs backends as the user lp when started by root: the folders on
# the way to the output must be open to it.
chmod 755 "$dir"
mkdir -p "$dir"/{conf,spool,cache,state,tmp,log,run,out,ppd,bin/backend} \
  "$dir"/out/{a4,letter,margins,uneven,form,form_mm,a5,a5m,a5long,label}
chmod 1777 "$dir/out" "$dir"/out/* "$dir/tmp"
for d in cgi-bin daemon filter notifier monitor driver; do
  [ -e "/usr/lib/cups/$d" ] && ln -s "/usr/lib/cups/$d" "$dir/bin/$d"
done
cat >"$dir/bin/backend/shopfile" <<'EOF'
#!/bin/sh
# Writes each job's document into the folder of the device URI.
[ $# -eq 0 ] && { echo 'file shopfile "Unknown" "Shop test file"'; exit 0; }
out=${DEVICE_URI#shopfile:}
if [ -n "$6" ]; then cp "$6" "$out/job-$1.part" || exit 1
else cat >"$out/job-$1.part" || exit 1; fi
chmod 644 "$out/job-$1.part"
mv "$out/job-$1.part" "$out/job-$1.pdf"
EOF
chmod 755 "$dir/bin/backend/shopfile"

cat >"$dir/conf/cupsd.conf" <<EOF
Listen $dir/run/cups.sock
LogLevel warn
WebInterface No
Browsing No
DefaultPolicy shop
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy shop>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
cat >"$dir/conf/cups-files.conf" <<EOF
ServerRoot $dir/conf
ServerBin $dir/bin
RequestRoot $dir/spool
CacheDir $dir/cache
StateDir $dir/state
TempDir $dir/tmp
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
EOF

cupsd -f -c "$dir/conf/cupsd.conf" -s "$dir/conf/cups-files.conf" >"$dir/log/cupsd.out" 2>&1 &
pid=$!
for _ in $(seq 100); do
  [ -S "$dir/run/cups.sock" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if [ ! -S "$dir/run/cups.sock" ]; then
  cat "$dir/log/cupsd.out" "$dir/log/error_log" 2>/dev/null | tail -5
  skip "cupsd cannot run in this environment"
fi

export CUPS_SERVER=$dir/run/cups.sock
# The user's own printer choices must not reach the private server.
unset PRINTER LPDEST
export HOME=$dir/tmp
if ! lpadmin -p shoppdf -E -v "shopfile:$dir/out" -D "PDF" 2>"$dir/log/lpadmin" ||
   ! lpadmin -d shoppdf 2>>"$dir/log/lpadmin" ||
   ! lpadmin -p closed -E -v "shopfile:$dir/out" -D "Closed" 2>>"$dir/log/lpadmin" ||
   ! cupsreject closed 2>>"$dir/log/lpadmin"; then
  cat "$dir/log/lpadmin"
  skip "the private cupsd does not take queues"
fi
# The driver's PPD as it is (A4), with Letter as its default, with A4
# printable only within margins of 18 points left and right, 36 top and
# bottom (as a laser printer's), and with A4 printable within margins of 12
# points left, 24 bottom, 30 right and 40 top (a landscape page turned the
# wrong way onto that sheet leaves its own margins where the printer's are
# not).
# The printer takes the PDF the filters make of a job (placed on its paper
# by pdftopdf), so that the text that reaches it can be read back; as a
# PostScript printer its fonts would reach the backend as bare outlines.
sed -e 's/^\*% cupsFilter: .*/*cupsFilter2: "application\/vnd.cups-pdf application\/pdf 0 -"/' "$ppd" >"$dir/ppd/a4.ppd"
sed -e 's/^\*Default\(PageSize\|PageRegion\|ImageableArea\|PaperDimension\): A4/*Default\1: Letter/' \
  "$dir/ppd/a4.ppd" >"$dir/ppd/letter.ppd"
sed -e 's/^\*ImageableArea A4\/A4: .*/*ImageableArea A4\/A4: "18 36 577 806"/' \
  -e 's/^\*HWMargins: .*/*HWMargins: 18 36 18 36/' "$dir/ppd/a4.ppd" >"$dir/ppd/margins.ppd"
sed -e 's/^\*ImageableArea A4\/A4: .*/*ImageableArea A4\/A4: "12 24 565 802"/' \
  -e 's/^\*HWMargins: .*/*HWMargins: 12 24 30 40/' "$dir/ppd/a4.ppd" >"$dir/ppd/uneven.ppd"
# Papers of their own size as the queue's default: continuous forms for a
# dot-matrix printer, 9.5 x 11 in (684 x 792 points) and 241 x 280 mm, both
# printable within margins of 18 points left and right and 36 top and
# bottom; and the driver's own A5 entry, whose 421 points are wider than
# the standard A5 (so that it is a size of its own too).
form() { # form <name> <text> <width> <length> <file>
  local w=$3 l=$4
  local r t
  r=$(awk -v w="$w" 'BEGIN { print w - 18 }')
  t=$(awk -v l="$l" 'BEGIN { print l - 36 }')
  sed -e "s/^\*Default\(PageSize\|PageRegion\|ImageableArea\|PaperDimension\): A4/*Default\1: $1/" \
    -e "s/^\*HWMargins: .*/*HWMargins: 18 36 18 36/" \
    -e "/^\*PageSize A4\/A4: /a *PageSize $1/$2: \"<</PageSize[$w $l]/ImagingBBox null>>setpagedevice\"" \
    -e "/^\*PageRegion A4\/A4: /a *PageRegion $1/$2: \"<</PageSize[$w $l]/ImagingBBox null>>setpagedevice\"" \
    -e "/^\*ImageableArea A4\/A4: /a *ImageableArea $1/$2: \"18 36 $r $t\"" \
    -e "/^\*PaperDimension A4\/A4: /a *PaperDimension $1/$2: \"$w $l\"" \
    "$dir/ppd/a4.ppd" >"$5"
}
form Form95x11 "Continuous 9.5 x 11 in" 684 792 "$dir/ppd/form.ppd"
form Form241x280 "Continuous 241 x 280 mm" 683.15 793.7 "$dir/ppd/form_mm.ppd"
# A 4 x 6 in label fed wider than long, within the same margins.
form Label6x4 "Label 6 x 4 in" 432 288 "$dir/ppd/label.ppd"
sed -e 's/^\*Default\(PageSize\|PageRegion\|ImageableArea\|PaperDimension\): A4/*Default\1: A5/' \
  "$dir/ppd/a4.ppd" >"$dir/ppd/a5.ppd"
# A narrow paper within margins: that A5, printable only 12 points in from
# every edge (397 points wide), narrower than the pages laid out for A4.
sed -e 's/^\*ImageableArea A5\/A5: .*/*ImageableArea A5\/A5: "12 12 409 583"/' \
  -e 's/^\*HWMargins: .*/*HWMargins: 12 12 12 12/' "$dir/ppd/a5.ppd" >"$dir/ppd/a5m.ppd"
# A standard size fed turned: A5 long edge first (595.28 x 419.53 points as
# the printer feeds it), printable within margins of 14 points left, 10
# bottom, 30 right and 22 top on the sheet as fed, a paper of the PPD's own
# name.
sed -e 's/^\*Default\(PageSize\|PageRegion\|ImageableArea\|PaperDimension\): A4/*Default\1: A5LongEdge/' \
  -e 's/^\*HWMargins: .*/*HWMargins: 14 10 30 22/' \
  -e '/^\*PageSize A4\/A4: /a *PageSize A5LongEdge/A5 Long Edge First: "<</PageSize[595.28 419.53]/ImagingBBox null>>setpagedevice"' \
  -e '/^\*PageRegion A4\/A4: /a *PageRegion A5LongEdge/A5 Long Edge First: "<</PageSize[595.28 419.53]/ImagingBBox null>>setpagedevice"' \
  -e '/^\*ImageableArea A4\/A4: /a *ImageableArea A5LongEdge/A5 Long Edge First: "14 10 565.28 397.53"' \
  -e '/^\*PaperDimension A4\/A4: /a *PaperDimension A5LongEdge/A5 Long Edge First: "595.28 419.53"' \
  "$dir/ppd/a4.ppd" >"$dir/ppd/a5long.ppd"
if ! lpadmin -p ppd_a4 -E -v "shopfile:$dir/out/a4" -P "$dir/ppd/a4.ppd" -D "A4" 2>>"$dir/log/lpadmin" ||
   ! lpadmin -p ppd_letter -E -v "shopfile:$dir/out/letter" -P "$dir/ppd/letter.ppd" -D "Letter" 2>>"$dir/log/lpadmin" ||
   ! lpadmin -p ppd_margins -E -v "shopfile:$dir/out/margins" -P "$dir/ppd/margins.ppd" -D "Margins" 2>>"$dir/log/lpadmin" ||
   ! lpadmin -p ppd_uneven -E -v "shopfile:$dir/out/uneven" -P "$dir/ppd/uneven.ppd" -D "Uneven margins" 2>>"$dir/log/lpadmin" ||
   ! lpadmin -p ppd_form -E -v "shopfile:$dir/out/form" -P "$dir/ppd/form.ppd" -D "Continuous form" 2>>"$dir/log/lpadmin" ||
   ! lpadmin -p ppd_form_mm -E -v "shopfile:$dir/out/form_mm" -P "$dir/ppd/form_mm.ppd" -D "Continuous form (mm)" 2>>"$dir/log/lpadmin" ||
   ! lpadmin -p ppd_a5 -E -v "shopfile:$dir/out/a5" -P "$dir/ppd/a5.ppd" -D "A5" 2>>"$dir/log/lpadmin" ||
   ! lpadmin -p ppd_a5_margins -E -v "shopfile:$dir/out/a5m" -P "$dir/ppd/a5m.ppd" -D "A5 within margins" 2>>"$dir/log/lpadmin" ||
   ! lpadmin -p ppd_a5_long -E -v "shopfile:$dir/out/a5long" -P "$dir/ppd/a5long.ppd" -D "A5 long edge first" 2>>"$dir/log/lpadmin" ||
   ! lpadmin -p ppd_label -E -v "shopfile:$dir/out/label" -P "$dir/ppd/label.ppd" -D "Label fed turned" 2>>"$dir/log/lpadmin"; then
  cat "$dir/log/lpadmin"
  skip "the private cupsd does not take queues"
fi

SHOP_PRINT_OUT=$dir/out SHOP_PRINT_CLOSED=closed SHOP_PRINT_DEFAULT=shoppdf \
  SHOP_PRINT_PPD_QUEUES="ppd_a4:a4 ppd_letter:letter ppd_margins:margins ppd_uneven:uneven" \
  SHOP_PRINT_OWN_SIZE_QUEUES="ppd_form:form ppd_form_mm:form_mm ppd_a5:a5" \
  SHOP_PRINT_NARROW_QUEUES="ppd_a5_margins:a5m" \
  SHOP_PRINT_TURNED_QUEUES="ppd_a5_long:a5long" \
  SHOP_PRINT_LABEL_QUEUES="ppd_label:label" \
  QT_QPA_PLATFORM=offscreen "$tests" "$@"
status=$?
if [ $status -ne 0 ]; then
  echo "--- cupsd log"
  tail -20 "$dir/log/error_log" 2>/dev/null
fi
exit $status
