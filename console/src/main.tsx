import './index.css';

// Draws the page title until the application shell takes over the root element.
const root = document.getElementById('root');
if (root) {
  const title = document.createElement('h1');
  title.textContent = document.title;
  root.appendChild(title);
}
