// A link that opens the program with the vector on the screen: "Copiază linkul" writes the
// working vector into the address ("#v=5,3,8,1") and onto the clipboard. A link opened in
// this same page (only its fragment changed) starts the page anew with its vector, as a
// link opened anywhere else does; the program reads the fragment as it starts.

function say(text) {
  document.getElementById('link-note').textContent = text;
}

export function vectorLink() {
  const program = window.algoritmi;
  // Only once the program runs: before, its functions are not there to call.
  if (!program || !(program.keyWaits > 0) || typeof program._algoritmi_vector_link !== 'function') return null;
  const fragment = program.UTF8ToString(program._algoritmi_vector_link());
  return `${location.href.split('#')[0]}#${fragment}`;
}

export function wireLink({ canvas }) {
  const button = document.getElementById('copy-link');
  button.addEventListener('pointerdown', (event) => event.preventDefault());  // the picture keeps the focus
  button.addEventListener('click', async () => {
    canvas.focus();
    const link = vectorLink();
    if (!link) return;
    history.replaceState(null, '', link);
    try {
      await navigator.clipboard.writeText(link);
      say(`Linkul a fost copiat: ${link}`);
    } catch {
      say(`Copiați linkul din bara de adrese: ${link}`);
    }
  });
  window.addEventListener('hashchange', () => location.reload());
}
