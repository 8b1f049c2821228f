import { screen } from '@testing-library/react';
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
