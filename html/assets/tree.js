// The sidebar of the modern layout. The site's tree file is this function applied to the site's tree:
//   title  the root heading's text
//   tree   the address of the plain tree page
//   pages  the addresses of the content pages
//   nodes  one [parent, page, anchor, id, text] per heading in outline order: the index of its parent heading
//          (-1 for a root), the index of its page, its numeric anchor, its id on that page and its text.
// On a content page it fills the <nav id="qm-nav" data-page="N"> with the tree, the current section marked and
// opened; on the frameset-compatible start page (data-qm-start) it forwards the address to the heading's page.
// The file holds only ASCII, so it reads the same in every code page of the pages that include it.
(function (tree) {
  'use strict';

  const PARENT = 0, PAGE = 1, ANCHOR = 2, ID = 3, TEXT = 4;
  const nodes = tree.nodes;
  const SHOWN_MATCHES = 1000;

  const japanese = (document.documentElement.lang || '').toLowerCase().startsWith('ja');
  const words = japanese ? {
    contents: '\u76ee\u6b21',
    filter: '\u898b\u51fa\u3057\u3092\u7d5e\u308a\u8fbc\u3080',
    none: '\u898b\u3064\u304b\u308a\u307e\u305b\u3093',
    found: (n) => `${n.toLocaleString()} \u4ef6`,
    some: (shown, n) => `${n.toLocaleString()} \u4ef6\u4e2d ${shown.toLocaleString()} \u4ef6\u3092\u8868\u793a`,
    plain: '\u76ee\u6b21\u3092\u4e00\u89a7\u3067\u8868\u793a',
  } : {
    contents: 'Contents',
    filter: 'Filter headings',
    none: 'No heading found',
    found: (n) => (n === 1 ? '1 heading' : `${n.toLocaleString()} headings`),
    some: (shown, n) => `${shown.toLocaleString()} of ${n.toLocaleString()} headings shown`,
    plain: 'All headings on one page',
  };

  const anchorName = (n) => String(n).padStart(6, '0');
  const href = (i) => `${tree.pages[nodes[i][PAGE]]}#${encodeURIComponent(nodes[i][ID])}`;

  function decodedHash() {
    try {
      return decodeURIComponent(location.hash.slice(1));
    } catch {
      return location.hash.slice(1);
    }
  }

  // The heading that a hash names on a page: by id or by numeric anchor; null when none does.
  function headingOf(page, hash) {
    for (let i = 0; i < nodes.length; i++) {
      const node = nodes[i];
      if ((page === null || node[PAGE] === page) && (node[ID] === hash || anchorName(node[ANCHOR]) === hash)) return i;
    }
    return null;
  }

  // The start page: an old frameset address "start#000007" or a new "start#id" goes on to the heading's page.
  if (document.body.hasAttribute('data-qm-start')) {
    const hash = decodedHash();
    const i = hash ? headingOf(null, hash) : null;
    location.replace(i === null ? tree.pages[0] : href(i));
    return;
  }

  const nav = document.getElementById('qm-nav');
  if (!nav || !nav.dataset.page) return;
  const page = Number(nav.dataset.page);

  // Children lists, built once: first child and next sibling of every node, and the roots.
  const firstChild = new Int32Array(nodes.length).fill(-1);
  const nextSibling = new Int32Array(nodes.length).fill(-1);
  const roots = [];
  {
    const lastChild = new Int32Array(nodes.length).fill(-1);
    let lastRoot = -1;
    for (let i = 0; i < nodes.length; i++) {
      const p = nodes[i][PARENT];
      if (p < 0) {
        if (lastRoot >= 0) nextSibling[lastRoot] = i;
        else roots.push(i);
        lastRoot = i;
        continue;
      }
      if (lastChild[p] < 0) firstChild[p] = i;
      else nextSibling[lastChild[p]] = i;
      lastChild[p] = i;
    }
  }
  const children = function* (i) {
    for (let c = i < 0 ? (roots.length ? roots[0] : -1) : firstChild[i]; c >= 0; c = nextSibling[c]) yield c;
  };

  const element = (tag, attributes = {}, text) => {
    const e = document.createElement(tag);
    for (const [name, value] of Object.entries(attributes)) e.setAttribute(name, value);
    if (text !== undefined) e.textContent = text;
    return e;
  };

  // --- The sidebar's frame: title, menu button, filter, tree, link to the plain tree page.
  nav.textContent = '';
  nav.classList.add('qm-scripted');
  const bar = element('div', { class: 'qm-bar' });
  bar.append(element('a', { class: 'qm-title', href: tree.pages[0] }, tree.title));
  const menu = element('button', { class: 'qm-menu', type: 'button', 'aria-expanded': 'false',
    'aria-controls': 'qm-panel' }, words.contents);
  bar.append(menu);
  const panel = element('div', { class: 'qm-panel', id: 'qm-panel' });
  const filter = element('input', { class: 'qm-filter', type: 'search', 'aria-label': words.filter,
    placeholder: words.filter, autocomplete: 'off' });
  const status = element('p', { class: 'qm-status', 'aria-live': 'polite' });
  const list = element('ul', { class: 'qm-tree' });
  panel.append(filter, status, list, element('a', { class: 'qm-tree-page', href: tree.tree }, words.plain));
  nav.append(bar, panel);

  const setMenu = (open) => {
    nav.classList.toggle('qm-menu-open', open);
    menu.setAttribute('aria-expanded', String(open));
  };
  menu.addEventListener('click', () => setMenu(!nav.classList.contains('qm-menu-open')));

  // --- The tree, rendered lazily: a branch's children are made when it is first opened.
  const links = new Map();   // node -> its link, for the nodes rendered in the tree as it is now
  const lists = new Map();   // node -> the list of its children, once rendered
  let current = null;

  function entry(i, typed) {
    const item = element('li');
    const row = element('div', { class: 'qm-entry' });
    const link = element('a', { href: href(i) });
    if (typed !== undefined) {
      link.classList.add('qm-match');
      appendMarked(link, nodes[i][TEXT], typed);
    } else {
      link.textContent = nodes[i][TEXT];
    }
    if (firstChild[i] >= 0) {
      const toggle = element('button', { class: 'qm-toggle', type: 'button', 'aria-expanded': 'false',
        'aria-label': nodes[i][TEXT] });
      toggle.addEventListener('click', () => setOpen(i, toggle.getAttribute('aria-expanded') !== 'true'));
      row.append(toggle);
    } else {
      row.append(element('span', { class: 'qm-leaf' }));
    }
    row.append(link);
    item.append(row);
    links.set(i, link);
    if (i === current) link.setAttribute('aria-current', 'location');
    return item;
  }

  function setOpen(i, open) {
    const link = links.get(i);
    if (!link) return;
    const item = link.closest('li');
    const toggle = item.querySelector(':scope > .qm-entry > .qm-toggle');
    if (!toggle) return;
    let sub = lists.get(i);
    if (open && !sub) {
      sub = element('ul');
      for (const c of children(i)) sub.append(entry(c));
      item.append(sub);
      lists.set(i, sub);
    }
    if (sub) sub.hidden = !open;
    toggle.setAttribute('aria-expanded', String(open));
  }

  function renderTree() {
    links.clear();
    lists.clear();
    list.textContent = '';
    for (const r of children(-1)) list.append(entry(r));
    for (const r of children(-1)) setOpen(r, true);
    status.textContent = '';
  }

  // Opens the branches above node i, marks it and brings its entry into the sidebar's view.
  function showCurrent(i) {
    const previous = current === null ? undefined : links.get(current);
    previous?.removeAttribute('aria-current');
    current = i;
    if (i === null) return;
    const path = [];
    for (let p = nodes[i][PARENT]; p >= 0; p = nodes[p][PARENT]) path.push(p);
    for (let k = path.length - 1; k >= 0; k--) setOpen(path[k], true);
    const link = links.get(i);
    if (!link) return;
    link.setAttribute('aria-current', 'location');
    const box = link.getBoundingClientRect();
    const view = nav.getBoundingClientRect();
    if (box.height > 0 && (box.top < view.top || box.bottom > view.bottom)) {
      nav.scrollTop += box.top - view.top - view.height / 2;
    }
  }

  // The section shown: the heading the hash names on this page, else the page's first heading.
  function sectionOfAddress() {
    const hash = decodedHash();
    const named = hash ? headingOf(page, hash) : null;
    if (named !== null) return named;
    for (let i = 0; i < nodes.length; i++) if (nodes[i][PAGE] === page) return i;
    return null;
  }

  // --- The filter: the headings whose text holds the typed text, with the branches above them.
  let keys = null;
  let firstMatch = null; // the first heading the filter found, which Enter opens
  const normalize = (text) => text.normalize('NFKC').toLowerCase();

  // Marks the typed text where the heading holds it as typed; a match through width or case folding alone is
  // shown by the entry's match style only.
  function appendMarked(link, text, typed) {
    const at = typed ? text.toLowerCase().indexOf(typed) : -1;
    if (at < 0) {
      link.textContent = text;
      return;
    }
    link.append(text.slice(0, at), element('mark', {}, text.slice(at, at + typed.length)),
      text.slice(at + typed.length));
  }

  function renderFilter(typed) {
    const query = normalize(typed.trim());
    firstMatch = null;
    if (!query) {
      renderTree();
      if (current !== null) showCurrent(current);
      return;
    }
    keys ??= nodes.map((node) => normalize(node[TEXT]));
    const matches = [];
    let count = 0;
    for (let i = 0; i < nodes.length; i++) {
      if (!keys[i].includes(query)) continue;
      if (count++ < SHOWN_MATCHES) matches.push(i);
    }
    firstMatch = matches.length ? matches[0] : null;
    // Each shown node with every ancestor, each node taken once: walking up stops at a node already taken.
    const shown = new Uint8Array(nodes.length);
    for (const m of matches) {
      for (let p = m; p >= 0 && !shown[p]; p = nodes[p][PARENT]) shown[p] = 1;
    }
    links.clear();
    lists.clear();
    list.textContent = '';
    const containers = new Map();
    const marked = typed.trim().toLowerCase();
    for (let i = 0; i < nodes.length; i++) {
      if (!shown[i]) continue;
      const item = entry(i, keys[i].includes(query) ? marked : undefined);
      const p = nodes[i][PARENT];
      let into = list;
      if (p >= 0) {
        into = containers.get(p);
        if (!into) {
          into = element('ul');
          links.get(p).closest('li').append(into);
          containers.set(p, into);
          lists.set(p, into);
          links.get(p).closest('li').querySelector('.qm-toggle')?.setAttribute('aria-expanded', 'true');
        }
      }
      into.append(item);
    }
    status.textContent = count === 0 ? words.none
      : count > matches.length ? words.some(matches.length, count) : words.found(count);
  }

  filter.addEventListener('input', () => {
    renderFilter(filter.value);
    nav.scrollTop = 0;
  });
  filter.addEventListener('keydown', (event) => {
    if (event.key === 'Enter') {
      if (firstMatch !== null) links.get(firstMatch)?.click();
    } else if (event.key === 'Escape') {
      filter.value = '';
      renderFilter('');
    }
  });
  panel.addEventListener('click', (event) => {
    if (event.target.closest('a[href]')) setMenu(false);
  });

  renderTree();
  showCurrent(sectionOfAddress());
  window.addEventListener('hashchange', () => showCurrent(sectionOfAddress()));
})
