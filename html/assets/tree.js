// The sidebar of the modern layout. The site's tree file is this function applied to what every page needs at once:
//   title       the site's title
//   tree        the address of the plain tree page
//   prefix      the address of the site's files without their suffixes: "<prefix>content3.html", "<prefix>tree2.js"
//   pages       the number of content pages; onePage: the one page is "<prefix>content.html"
//   start       the page the site opens on, its first page that shows any text
//   files       the number of files of headings, "<prefix>tree1.js" and on
//   depths      the depth of every heading in outline order, less one
//   pageStarts  of every page, the first heading it holds, counted from the one before
//   fileStarts  of every file of headings but the first, its first heading, counted from the one before
//   topDepth    the levels of the tree whose headings the tree script holds itself (at most some 2,000 headings)
//   top         of those headings, in outline order: anchor, id, text
// The numbers are script numbers: base 44, most significant digit first, the digits but the last from the second
// half of the alphabet below. A file of headings calls quillmereTree(file, [anchor, id, text, anchor, id, text...]).
// On a content page it fills the <nav id="qm-nav" data-page="N"> with the tree, drawn as a window on the list of
// its open entries: the current section marked, its branch and the top level open, the other files of headings
// loaded when the reader opens a branch or filters, or when the browser is idle. It adds the full-text search box,
// whose code (PREFIXsearch.js) is loaded when the reader starts to search, and follows the scroll with the marked
// entry. On the start page (data-qm-start) it forwards the address to the heading's page. The file holds only
// ASCII, so it reads the same in every code page of the pages that include it.
(function (tree) {
  'use strict';

  const DIGITS = ' !#$%()*+,-./0123456789:;=?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[]^_`abcdefghijklmnopqrstuvwxyz{|}';
  const BASE = 44;
  const digitValue = new Int8Array(128).fill(-1);
  for (let d = 0; d < DIGITS.length; d++) digitValue[DIGITS.charCodeAt(d)] = d;
  // The numbers of a string of script numbers, into a typed array: the tree's strings are read before the first
  // paint, by code that has not yet been compiled, so the loops take no callbacks and grow no arrays. Type is the
  // narrowest array that holds them, as every array made before the first paint brings a collection nearer.
  function numbers(text, Type = Float64Array) {
    const out = new Type(text.length);
    let n = 0;
    let value = 0;
    for (let i = 0; i < text.length; i++) {
      const d = digitValue[text.charCodeAt(i)];
      if (d >= BASE) {
        value = value * BASE + (d - BASE);
      } else {
        out[n++] = value * BASE + d;
        value = 0;
      }
    }
    return out.subarray(0, n);
  }

  // --- The headings: their places from the numbers above; anchors, ids and texts as their files come in.
  // Of each page its first heading, and after the last, the end of the headings; of each file of headings its first.
  const pageStarts = numbers(tree.pageStarts, Int32Array);
  const pageFirst = new Int32Array(pageStarts.length + 1);
  for (let p = 0, n = 0; p < pageStarts.length; p++) pageFirst[p] = n += pageStarts[p];
  const fileFirst = [0];
  for (const delta of numbers(tree.fileStarts)) fileFirst.push(fileFirst.at(-1) + delta);

  // Files of headings, each loaded once by a script element: it calls quillmereTree, which settles its promise.
  const files = new Map(); // file -> { promise, done }
  const arrived = new Set();
  window.quillmereTree = (file, data) => {
    for (let k = 0, i = fileFirst[file]; k + 2 < data.length; k += 3, i++) {
      anchors[i] = data[k];
      ids[i] = data[k + 1];
      texts[i] = data[k + 2];
    }
    arrived.add(file);
    files.get(file)?.done();
  };
  function loadFile(file) {
    let entry = files.get(file);
    if (!entry) {
      entry = {};
      entry.promise = new Promise((resolve) => {
        entry.done = resolve;
        const script = document.createElement('script');
        script.src = `${tree.prefix}tree${file + 1}.js`;
        // A file that cannot be loaded leaves its headings without text; the tree shows the rest.
        script.onerror = resolve;
        document.head.append(script);
      });
      files.set(file, entry);
    }
    return arrived.has(file) ? Promise.resolve() : entry.promise;
  }
  const depth = numbers(tree.depths, Uint8Array); // at most 101 levels
  const count = depth.length;
  for (let i = 0; i < count; i++) depth[i] += 1;
  pageFirst[pageStarts.length] = count;
  fileFirst.push(count);
  // A content page asks for the file of its own first heading, unless the tree's top holds it, before it reads the
  // rest of the tree, so that the file comes meanwhile.
  {
    const p = Number(document.getElementById('qm-nav')?.dataset.page ?? -1);
    const first = p >= 0 && p < pageStarts.length ? pageFirst[p] : -1;
    if (first >= 0 && depth[first] > tree.topDepth) loadFile(fileHolding(fileFirst, tree.files, first));
  }

  // The file that holds item i, of files whose first items are firsts[0] = 0 to firsts[files - 1].
  function fileHolding(firsts, files, i) {
    let low = 0;
    let high = files - 1;
    while (low < high) {
      const mid = (low + high + 1) >> 1;
      if (firsts[mid] <= i) low = mid;
      else high = mid - 1;
    }
    return low;
  }
  const fileOf = (i) => fileHolding(fileFirst, tree.files, i);
  // A page that holds no heading begins where the next one does, so the last page that begins at or before a
  // heading is the one that holds it.
  const pageOf = (i) => fileHolding(pageFirst, tree.pages, i);
  const anchors = new Int32Array(count).fill(-1);
  const ids = new Array(count);
  const texts = new Array(count);

  for (let i = 0, k = 0; i < count && k < tree.top.length; i++) {
    if (depth[i] > tree.topDepth) continue;
    anchors[i] = tree.top[k];
    ids[i] = tree.top[k + 1];
    texts[i] = tree.top[k + 2];
    k += 3;
  }

  const pageHref = (p) => `${tree.prefix}${tree.onePage ? 'content.html' : `content${p + 1}.html`}`;
  const href = (i) => `${pageHref(pageOf(i))}#${encodeURIComponent(ids[i])}`;
  const anchorName = (n) => String(n).padStart(6, '0');

  // Loads the files of the given headings; resolves at once when all are there.
  function loadHeadings(list) {
    const wanted = new Set();
    for (const i of list) if (texts[i] === undefined) wanted.add(fileOf(i));
    return wanted.size ? Promise.all([...wanted].map(loadFile)) : null;
  }
  const loadAll = () => Promise.all(Array.from({ length: tree.files }, (_, f) => loadFile(f)));

  const parent = new Int32Array(count);
  const end = new Int32Array(count); // the index after the heading's last descendant
  {
    const stack = new Int32Array(count + 1);
    let top = 0;
    for (let i = 0; i < count; i++) {
      const d = depth[i];
      while (top > 0 && depth[stack[top - 1]] >= d) end[stack[--top]] = i;
      parent[i] = top > 0 ? stack[top - 1] : -1;
      stack[top++] = i;
    }
    while (top > 0) end[stack[--top]] = count;
  }

  function decodedHash() {
    try {
      return decodeURIComponent(location.hash.slice(1));
    } catch {
      return location.hash.slice(1);
    }
  }
  // The heading that a hash names among headings [first, last): by id or by numeric anchor; null when none does.
  function headingOf(first, last, hash) {
    for (let i = first; i < last; i++) if (ids[i] === hash || anchorName(anchors[i]) === hash) return i;
    return null;
  }

  // The start page: an old frameset address "start#000007" or a new "start#id" goes on to the heading's page.
  if (document.body.hasAttribute('data-qm-start')) {
    const hash = decodedHash();
    if (!hash) {
      location.replace(pageHref(tree.start));
      return;
    }
    loadAll().then(() => {
      const i = headingOf(0, count, hash);
      location.replace(i === null ? pageHref(tree.start) : href(i));
    });
    return;
  }

  const nav = document.getElementById('qm-nav');
  if (!nav || !nav.dataset.page) return;
  const page = Number(nav.dataset.page);
  const japanese = (document.documentElement.lang || '').toLowerCase().startsWith('ja');
  // A count with its thousands grouped by commas, as both languages write them: toLocaleString would load the
  // browser's number formats on the first keystroke that shows a count, some 15 ms, and in the browser's language
  // rather than the page's.
  const grouped = (n) => String(n).replace(/\B(?=(\d{3})+$)/g, ',');
  const words = japanese ? {
    contents: '\u76ee\u6b21',
    filter: '\u898b\u51fa\u3057\u3092\u7d5e\u308a\u8fbc\u3080',
    none: '\u898b\u3064\u304b\u308a\u307e\u305b\u3093',
    found: (n) => `${grouped(n)} \u4ef6`,
    plain: '\u76ee\u6b21\u3092\u4e00\u89a7\u3067\u8868\u793a',
    loading: '\u8aad\u307f\u8fbc\u307f\u4e2d\u2026',
  } : {
    contents: 'Contents',
    filter: 'Filter headings',
    none: 'No heading found',
    found: (n) => (n === 1 ? '1 heading' : `${grouped(n)} headings`),
    plain: 'All headings on one page',
    loading: 'Loading\u2026',
  };

  // A function that runs work in the next frame, once however often it is called before.
  function oncePerFrame(work) {
    let queued = false;
    return () => {
      if (queued) return;
      queued = true;
      requestAnimationFrame(() => {
        queued = false;
        work();
      });
    };
  }

  const element = (tag, attributes = {}, text) => {
    const e = document.createElement(tag);
    for (const [name, value] of Object.entries(attributes)) e.setAttribute(name, value);
    if (text !== undefined) e.textContent = text;
    return e;
  };

  // --- The sidebar's frame: title, menu button, filter, the tree's window, link to the plain tree page. It goes
  // into the page with the first drawing, once the headings in view are there, so that the page is laid out
  // once with its tree rather than once with an empty frame and again with the entries.
  const bar = element('div', { class: 'qm-bar' });
  bar.append(element('a', { class: 'qm-title', href: pageHref(tree.start) }, tree.title));
  const menu = element('button', { class: 'qm-menu', type: 'button', 'aria-expanded': 'false',
    'aria-controls': 'qm-panel' }, words.contents);
  bar.append(menu);
  const panel = element('div', { class: 'qm-panel', id: 'qm-panel' });
  const filter = element('input', { class: 'qm-filter', type: 'search', 'aria-label': words.filter,
    placeholder: words.filter, autocomplete: 'off' });
  const status = element('p', { class: 'qm-status', 'aria-live': 'polite' });
  const box = element('div', { class: 'qm-tree-box' });
  const list = element('ul', { class: 'qm-tree' });
  box.append(list);
  panel.append(filter, status, box, element('a', { class: 'qm-tree-page', href: tree.tree }, words.plain));

  // --- What the window shows: the open entries in outline order, or the filter's matches with their branches.
  const open = new Uint8Array(count);
  let rows = new Int32Array(0); // the headings of the entries, in order
  let matched = null;           // while filtering: the headings the filter found
  let typed = '';               // while filtering: what was typed, for the marks
  let current = null;           // the heading of the section shown
  let active = null;            // the entry that Tab reaches, and the arrow keys move from
  const rowIndex = new Int32Array(count).fill(-1); // heading -> its place in rows, -1 for none
  const rowOf = { get: (i) => (rowIndex[i] < 0 ? undefined : rowIndex[i]), has: (i) => rowIndex[i] >= 0 };
  let scrolled = false;         // the reader has scrolled the page since it was opened at its address

  function openRows() {
    const out = [];
    for (let i = 0; i < count;) {
      out.push(i);
      i = open[i] ? i + 1 : end[i];
    }
    return Int32Array.from(out);
  }
  function setRows(headings) {
    for (const i of rows) rowIndex[i] = -1;
    rows = headings;
    for (let k = 0; k < rows.length; k++) rowIndex[rows[k]] = k;
    list.style.height = `calc(${rows.length} * ${ROW})`;
  }
  const hasChildren = (i) => end[i] > i + 1;

  // The entries drawn: those in view and a few around them, and the active one, so that focus stays on it.
  const drawn = new Map(); // heading -> <li>
  const queueDraw = oncePerFrame(() => draw());

  function entry(i) {
    const item = element('li');
    const row = element('div', { class: 'qm-entry' });
    row.style.setProperty('--qm-depth', String(depth[i] - 1));
    if (hasChildren(i)) {
      const toggle = element('button', { class: 'qm-toggle', type: 'button', tabindex: '-1' });
      toggle.addEventListener('click', () => setOpen(i, !open[i]));
      row.append(toggle);
    } else {
      row.append(element('span', { class: 'qm-leaf' }));
    }
    const link = element('a', { tabindex: '-1' });
    row.append(link);
    item.append(row);
    fill(item, i);
    return item;
  }
  // Puts the heading's text, address and state into its entry, as far as its file is there.
  function fill(item, i) {
    const link = item.querySelector('a');
    const toggle = item.querySelector('.qm-toggle');
    if (texts[i] !== undefined && link.dataset.filled !== (matched ? typed : '')) {
      link.dataset.filled = matched ? typed : '';
      link.href = href(i);
      link.classList.toggle('qm-match', matched !== null && isMatched[i] === 1);
      if (matched && isMatched[i]) appendMarked(link, texts[i], typed);
      else link.textContent = texts[i];
      toggle?.setAttribute('aria-label', texts[i]);
    }
    toggle?.setAttribute('aria-expanded', String(matched ? true : Boolean(open[i])));
    if (i === current) link.setAttribute('aria-current', 'location');
    else link.removeAttribute('aria-current');
    link.tabIndex = i === active ? 0 : -1;
  }

  // The entries are placed by the style's row height (--qm-row), so that nothing here reads the page's layout
  // before its first frame: that would lay out the whole page's text ahead of time, and again once the tree is in.
  // Until then the window is taken to be as high as the browser's, its rows of a usual height, and scrolled where
  // the first reveal will scroll it; the first frame measures them and draws the window again before it paints.
  const ROW = 'var(--qm-row, 1.75rem)'; // its default for a page whose style sheet did not come
  let laidOut = false;
  let rowHeight = 28;
  // The window's height before the first frame: the screen's, as the browser's own (innerHeight) is known only
  // from a layout.
  const screenHeight = () => window.screen?.availHeight || 1000;
  let plannedTop = 0;
  let toReveal = null;
  // The height of an entry, from one drawn: in the first frame, and again when the window is resized. A sidebar
  // hidden (the phone's menu closed) keeps the height it had.
  function measureRows() {
    const drawnRow = list.firstElementChild?.getBoundingClientRect().height;
    if (drawnRow) rowHeight = drawnRow;
  }
  const measureFirstFrame = () => requestAnimationFrame(() => {
    laidOut = true;
    measureRows();
    if (toReveal !== null) reveal(toReveal);
    draw();
  });
  const view = () => (laidOut ? { top: box.scrollTop, height: box.clientHeight || window.innerHeight }
    : { top: plannedTop, height: screenHeight() });

  function draw() {
    const size = rowHeight;
    const { top, height } = view();
    const first = Math.max(0, Math.floor(top / size) - 10);
    const last = Math.min(rows.length, Math.ceil((top + height) / size) + 10);
    const wanted = new Set();
    for (let k = first; k < last; k++) wanted.add(rows[k]);
    if (active !== null && rowOf.has(active)) wanted.add(active);
    const missing = loadHeadings(wanted);
    if (missing) missing.then(queueDraw);
    for (const [i, item] of drawn) {
      if (!wanted.has(i)) {
        item.remove();
        drawn.delete(i);
      }
    }
    // The entries stand in the list in the order of their rows, as they are read and reached by Tab; an entry in
    // its place is never moved, so that the one with the focus keeps it.
    const order = [...wanted].sort((a, b) => rowOf.get(a) - rowOf.get(b));
    let next = list.firstChild;
    for (const i of order) {
      let item = drawn.get(i);
      if (!item) {
        item = entry(i);
        drawn.set(i, item);
      } else {
        fill(item, i);
      }
      item.style.top = `calc(${rowOf.get(i)} * ${ROW})`;
      if (item === next) next = next.nextSibling;
      else list.insertBefore(item, next);
    }
  }

  // Scrolls the window so that the heading's entry is in view, in the middle when it was out of it.
  function reveal(i) {
    const k = rowOf.get(i);
    const size = rowHeight;
    if (k === undefined) return;
    const top = k * size;
    if (!laidOut) {
      toReveal = i;
      const height = screenHeight();
      plannedTop = top + size > height ? Math.max(0, top - height / 2 + size / 2) : 0;
      return;
    }
    toReveal = null;
    if (!box.clientHeight) return;
    if (top < box.scrollTop || top + size > box.scrollTop + box.clientHeight) {
      box.scrollTop = top - box.clientHeight / 2 + size / 2;
    }
  }

  function setOpen(i, state) {
    if (!hasChildren(i) || matched) return;
    open[i] = state ? 1 : 0;
    setRows(openRows());
    draw();
  }

  // Marks the heading as the section shown, opens the branches above it and brings its entry into view.
  function showCurrent(i, scroll = true) {
    current = i;
    if (i === null) return;
    if (active === null || !nav.contains(document.activeElement)) active = i;
    let opened = false;
    for (let p = parent[i]; p >= 0; p = parent[p]) {
      opened ||= !open[p];
      open[p] = 1;
    }
    if (opened && !matched) setRows(openRows());
    if (scroll) reveal(i);
    draw();
  }

  // The section shown: the heading the hash names on this page, else the page's first heading.
  function sectionOfAddress() {
    const hash = decodedHash();
    const named = hash ? headingOf(pageFirst[page], pageFirst[page + 1], hash) : null;
    return named ?? (pageFirst[page] < pageFirst[page + 1] ? pageFirst[page] : null);
  }

  // --- The filter: the headings whose text holds the typed text, with the branches above them, at most once a
  // frame and not while an input method composes.
  const normalize = (text) => text.normalize('NFKC').toLowerCase();
  let isMatched = new Uint8Array(0); // of each heading, whether the filter found it
  // The headings' texts as the filter compares them, one after another with a line end after each (no heading
  // holds one), so that a keystroke's search is one indexOf over them that makes nothing per heading. They are
  // made once all headings are there, in slices between which the page draws and takes keys.
  let folded = null;
  let foldedStarts = null; // where each heading's text begins in folded, and at the last, its end
  let folding = null;
  function foldAll() {
    folding ??= loadAll().then(() => new Promise((resolve) => {
      const parts = new Array(count);
      let next = 0;
      const slice = () => {
        const until = performance.now() + 6;
        while (next < count && performance.now() < until) {
          for (const stop = Math.min(count, next + 200); next < stop; next++) parts[next] = normalize(texts[next] ?? '');
        }
        if (next < count) {
          setTimeout(slice, 0);
          return;
        }
        foldedStarts = new Int32Array(count + 1);
        for (let i = 0; i < count; i++) foldedStarts[i + 1] = foldedStarts[i] + parts[i].length + 1;
        folded = `${parts.join('\n')}\n`;
        resolve();
      };
      slice();
    }));
    return folding;
  }

  // Marks the typed text where the heading holds it as typed; a match through width or case folding alone is
  // shown by the entry's match style only.
  function appendMarked(link, text, marked) {
    const at = marked ? text.toLowerCase().indexOf(marked) : -1;
    link.textContent = '';
    if (at < 0) {
      link.textContent = text;
      return;
    }
    link.append(text.slice(0, at), element('mark', {}, text.slice(at, at + marked.length)),
      text.slice(at + marked.length));
  }

  function runFilter() {
    const query = normalize(filter.value.trim());
    if (!query) {
      matched = null;
      isMatched = new Uint8Array(0);
      typed = '';
      status.textContent = '';
      setRows(openRows());
      for (const item of drawn.values()) item.remove();
      drawn.clear();
      if (current !== null) showCurrent(current);
      else draw();
      return;
    }
    if (!folded) {
      status.textContent = words.loading;
      foldAll().then(queueFilter);
      return;
    }
    // Each hit lies in the heading whose text begins last before it; the search goes on from the next one.
    const found = [];
    for (let at = folded.indexOf(query), i = 0; at >= 0; at = folded.indexOf(query, foldedStarts[i + 1])) {
      while (foldedStarts[i + 1] <= at) i++;
      found.push(i);
    }
    // Each match with every heading above it, each heading taken once: walking up stops at one already taken.
    const shown = new Uint8Array(count);
    for (const m of found) for (let p = m; p >= 0 && !shown[p]; p = parent[p]) shown[p] = 1;
    const out = [];
    for (let i = 0; i < count; i++) if (shown[i]) out.push(i);
    matched = found;
    isMatched = new Uint8Array(count);
    for (const m of found) isMatched[m] = 1;
    typed = filter.value.trim().toLowerCase();
    active = found.length ? found[0] : null;
    setRows(Int32Array.from(out));
    for (const item of drawn.values()) item.remove();
    drawn.clear();
    box.scrollTop = 0;
    draw();
    status.textContent = found.length ? words.found(found.length) : words.none;
  }
  const queueFilter = oncePerFrame(() => runFilter());
  filter.addEventListener('input', (event) => {
    if (!event.isComposing) queueFilter();
  });
  filter.addEventListener('compositionend', queueFilter);
  // The reader who comes to the filter is likely to type: the texts are made ready meanwhile.
  filter.addEventListener('focus', foldAll);
  filter.addEventListener('keydown', (event) => {
    if (event.isComposing) return;
    if (event.key === 'Enter') {
      if (matched?.length) location.href = href(matched[0]);
    } else if (event.key === 'Escape' && filter.value) {
      event.stopPropagation();
      filter.value = '';
      runFilter();
    } else if (event.key === 'ArrowDown' && rows.length) {
      event.preventDefault();
      focusEntry(matched?.length ? matched[0] : rows[0]);
    }
  });

  // --- Keys in the tree: up and down move between entries, right opens a branch or goes into it, left closes it
  // or goes up to the branch above, Home and End go to the first and the last entry.
  function focusEntry(i) {
    active = i;
    reveal(i);
    draw();
    drawn.get(i)?.querySelector('a')?.focus();
  }
  list.addEventListener('keydown', (event) => {
    const k = rowOf.get(active);
    if (k === undefined) return;
    const i = rows[k];
    let to = null;
    if (event.key === 'ArrowDown') to = rows[Math.min(k + 1, rows.length - 1)];
    else if (event.key === 'ArrowUp') to = rows[Math.max(k - 1, 0)];
    else if (event.key === 'Home') to = rows[0];
    else if (event.key === 'End') to = rows[rows.length - 1];
    else if (event.key === 'ArrowRight' && hasChildren(i)) {
      if (open[i] || matched) to = rows[Math.min(k + 1, rows.length - 1)];
      else setOpen(i, true);
    } else if (event.key === 'ArrowLeft') {
      if (hasChildren(i) && open[i] && !matched) setOpen(i, false);
      else if (parent[i] >= 0 && rowOf.has(parent[i])) to = parent[i];
    } else {
      return;
    }
    event.preventDefault();
    if (to !== null) focusEntry(to);
    else focusEntry(i);
  });
  list.addEventListener('focusin', (event) => {
    const item = event.target.closest('li');
    for (const [i, it] of drawn) if (it === item) active = i;
  });

  // --- The phone's menu: it opens at the marked entry; Esc, or a link followed, closes it.
  const setMenu = (state) => {
    nav.classList.toggle('qm-menu-open', state);
    menu.setAttribute('aria-expanded', String(state));
    if (state) {
      draw();
      measureRows();
      if (current !== null) reveal(current);
      draw();
    }
  };
  menu.addEventListener('click', () => setMenu(!nav.classList.contains('qm-menu-open')));
  nav.addEventListener('keydown', (event) => {
    if (event.key === 'Escape' && nav.classList.contains('qm-menu-open')) {
      setMenu(false);
      menu.focus();
    }
  });
  panel.addEventListener('click', (event) => {
    if (event.target.closest('a[href]')) setMenu(false);
  });
  box.addEventListener('scroll', queueDraw, { passive: true });
  window.addEventListener('resize', oncePerFrame(() => {
    measureRows();
    draw();
  }), { passive: true });

  // --- The first drawing: the page's own branch and the top level, from the files of the headings in view.
  for (let i = 0; i < count; i++) if (parent[i] < 0) open[i] = 1;
  const first = pageFirst[page] < pageFirst[page + 1] ? pageFirst[page] : null;
  // The page's own branch: the headings above its first one, and that one, open.
  if (first !== null) for (let p = first; p >= 0; p = parent[p]) open[p] = 1;
  setRows(openRows());
  const pending = [];
  if (first !== null) {
    for (let i = pageFirst[page]; i < pageFirst[page + 1]; i++) pending.push(i);
    // The entries around the page's in the window, which shows it in its middle.
    const k = rowOf.get(first);
    const around = Math.ceil(screenHeight() / rowHeight / 2) + 4;
    for (let r = Math.max(0, k - around); r < Math.min(rows.length, k + around); r++) pending.push(rows[r]);
  }
  const ready = () => {
    nav.textContent = '';
    nav.classList.add('qm-scripted');
    nav.append(bar, panel);
    showCurrent(sectionOfAddress());
    measureFirstFrame();
    whenParsed(startSearch);
    // It reads the layout, which the first frame makes anyway.
    whenParsed(() => requestAnimationFrame(reachableCode));
    window.addEventListener('hashchange', () => {
      scrolled = false;
      showCurrent(sectionOfAddress());
    });
    whenParsed(followScroll);
    // Scripts added before the load event would hold it back.
    if (document.readyState === 'complete') whenIdle(preload);
    else window.addEventListener('load', () => whenIdle(preload), { once: true });
  };
  const loading = loadHeadings(pending);
  if (loading) loading.then(ready);
  else ready();

  // The rest of the headings, one file at a time while the browser has nothing else to do, so that the filter and
  // the opened branches find them there.
  function whenIdle(work) {
    if (window.requestIdleCallback) requestIdleCallback(work, { timeout: 5000 });
    else setTimeout(work, 200);
  }
  function preload() {
    for (let f = 0; f < tree.files; f++) {
      if (!files.has(f)) {
        loadFile(f).then(() => whenIdle(preload));
        return;
      }
    }
  }

  // Runs work once the page's text is parsed.
  function whenParsed(work) {
    if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', work);
    else work();
  }

  // --- The marked entry follows the scroll: once the reader scrolls, the last heading of the page whose top has
  // reached the top of the window, or the middle of it at the end of the page. A scroll to an address does not
  // move the mark from the heading the address names.
  function followScroll() {
    if (first === null) return;
    const headings = [];
    for (let i = pageFirst[page]; i < pageFirst[page + 1]; i++) {
      const h = ids[i] === undefined ? null : document.getElementById(ids[i]);
      if (h) headings.push([i, h]);
    }
    for (const type of ['wheel', 'touchmove', 'keydown', 'mousedown']) {
      window.addEventListener(type, (event) => {
        if (type !== 'keydown' || !event.target.closest?.('input, nav')) scrolled = true;
      }, { passive: true });
    }
    const update = oncePerFrame(() => {
      if (matched || !scrolled || !headings.length) return;
      const bottom = Math.ceil(scrollY + innerHeight) >= document.documentElement.scrollHeight;
      const line = bottom ? innerHeight / 2 : 64;
      let shown = headings[0][0];
      for (const [i, h] of headings) {
        if (h.getBoundingClientRect().top > line) break;
        shown = i;
      }
      if (shown !== current) showCurrent(shown);
    });
    window.addEventListener('scroll', update, { passive: true });
  }

  // --- A block of code that scrolls sideways is a stop of the Tab key, so that it scrolls by keyboard too.
  function reachableCode() {
    const blocks = document.querySelectorAll('main .qm-pre');
    if (!blocks.length) return;
    const mark = () => {
      for (const block of blocks) {
        if (block.scrollWidth > block.clientWidth) block.tabIndex = 0;
        else block.removeAttribute('tabindex');
      }
    };
    mark();
    window.addEventListener('resize', oncePerFrame(mark), { passive: true });
  }

  // --- The full-text search box at the top of the text, which the page holds hidden; its code comes with the
  // index when the reader starts to search, or when the page was opened from a result (?q=).
  function startSearch() {
    const form = document.querySelector('form.qm-search');
    const input = form?.querySelector('input');
    if (!input) return;
    form.hidden = false;
    form.addEventListener('submit', (event) => event.preventDefault());
    let requested = false;
    const request = () => {
      if (requested) return;
      requested = true;
      window.quillmereSite = {
        form, input, page, count, japanese, texts, ids, parent, pageOf, pageFirst, href, pageHref,
        numbers, digitValue, grouped, fileHolding, loadHeadings: (headings) => loadHeadings(headings) ?? Promise.resolve(),
      };
      const script = document.createElement('script');
      script.src = `${tree.prefix}search.js`;
      document.head.append(script);
    };
    input.addEventListener('focus', request);
    input.addEventListener('input', request);
    if (new URLSearchParams(location.search).has('q')) request();
  }
})
