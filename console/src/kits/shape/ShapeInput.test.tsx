import { fireEvent, screen } from '@testing-library/react';
import { renderWithApp } from '../../test/renderWithApp';
import { ShapeInput } from './ShapeInput';
import type { ShapeField } from './types';

const ipList: ShapeField = {
  name: 'ip_resource', kind: 'list', label: 'x', choices: 'template', none: '', emptyKey: 'MqNoIpResourceChoices',
  choiceLabel: (choice) => (choice === '' ? 'MqIpResourceNone' : choice),
};

describe('a list with an empty "none" entry', () => {
  it('shows the none label when chosen, and the empty note when nothing else is offered', () => {
    renderWithApp(<ShapeInput field={ipList} id="mq_ip_resource" value="" choices={['']} onChange={() => undefined} />);
    expect(document.getElementById('mq_ip_resource')?.textContent).toBe('None');
    expect(screen.getByText('No IP resource was found on this server.')).toBeTruthy();
  });

  it('has no empty note while the node offers resources', () => {
    renderWithApp(<ShapeInput field={ipList} id="mq_ip_resource" value="ip-1" choices={['', 'ip-1']} onChange={() => undefined} />);
    expect(document.getElementById('mq_ip_resource')?.textContent).toBe('ip-1');
    expect(screen.queryByText('No IP resource was found on this server.')).toBeNull();
  });
});

describe('a multiple selection', () => {
  const ips: ShapeField = { name: 'ip_resources', kind: 'multi', label: 'x', choices: 'template' };
  const input = () => document.getElementById('sap_ip_resources') as HTMLElement;

  it.each<[string, string[], string[] | undefined, boolean, string]>([
    // value, choices, loading: what the closed list shows
    ['shows the chosen entries as chips', ['ip-1', 'ip-2'], ['ip-1', 'ip-2', 'ip-3'], false, 'ip-1ip-2'],
    ['shows "None" when nothing is chosen', [], ['ip-1'], false, 'None'],
    ['says so when nothing is offered', [], [], false, 'No resource was found'],
    ['is not "not found" while still loading', [], [], true, 'None'],
  ])('%s', (_what, value, choices, loading, shown) => {
    renderWithApp(<ShapeInput field={ips} id="sap_ip_resources" value={value} choices={choices} loading={loading} onChange={() => undefined} />);
    expect(input().textContent).toBe(shown);
    expect(input().getAttribute('aria-disabled') === 'true').toBe(!loading && choices?.length === 0);
  });

  it('offers its choices with check boxes, ticked for the chosen ones', async () => {
    const onChange = vi.fn();
    renderWithApp(<ShapeInput field={ips} id="sap_ip_resources" value={['ip-2']} choices={['ip-1', 'ip-2']} onChange={onChange} />);
    fireEvent.mouseDown(input());
    const boxes = (await screen.findAllByRole('option')).map((option) => option.querySelector('input')?.checked);
    expect(boxes).toEqual([false, true]);
    fireEvent.click(screen.getByRole('option', { name: 'ip-1' }));
    expect(onChange).toHaveBeenCalledWith(['ip-2', 'ip-1']);
  });
});
